#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/output/alsa_calls.h"
#include "platform/qt/sound/output/alsa_pcm.h"
#include "platform/qt/sound/output/audio_output.h"
#include "platform/qt/sound/pcm_clip.h"
#include "support/simulated_sound_card.h"

// The ALSA adapter driven through its seam by a libasound that answers as the test says, with
// libasound's own results: each row scripts those results, takes the adapter through a few
// steps, and reads back what the adapter asked of libasound and what it made of the answers.

namespace {

using platform::qt::AlsaCalls;
using platform::qt::AlsaPcm;
using platform::qt::AudioMixer;
using platform::qt::AudioOutput;
using platform::qt::PcmDevice;
using platform::qt::PcmDeviceOpener;
using platform::qt::SamplesIn;
using platform::qt::SoundDuration;
using simulated_sound::SimulatedClock;
using std::chrono::milliseconds;

// Names the errno values the rows use, so a recorded call reads as "recover(EPIPE)". Any other
// value is written as its number.
std::string ErrorName(long error) {
  // The keys are negated because libasound reports errors as negative errno values.
  static const std::map<long, std::string> names = {{-EAGAIN, "EAGAIN"},     {-EPIPE, "EPIPE"},
                                                    {-ESTRPIPE, "ESTRPIPE"}, {-EIO, "EIO"},
                                                    {-ENODEV, "ENODEV"},     {-ECONNREFUSED, "ECONNREFUSED"}};
  const auto found = names.find(error);
  return found == names.end() ? std::to_string(error) : found->second;
}

// libasound as the test steers it. Each call answers with the next result scripted for it,
// or as a healthy stream on a sound server would; the calls that read the configuration, set
// a stream up, recover it or end it are written down. A stream plays at once what it is
// given, on the simulated clock.
class FakeLibAsound {
 public:
  // The instance the call table answers with. The fixture's constructor sets it, and every lambda
  // reaches it this way because none of them captures anything.
  static FakeLibAsound* current;

  // Guards every field below. The adapter's output thread and the test thread both reach the fake
  // while a PlayHalfASecond step runs.
  std::mutex mutex;
  // Only open and writei move this clock. Writes advance it by the duration of the samples taken,
  // so the fake plays at once whatever it is given.
  SimulatedClock clock;
  // By call: "open", "avail", "writei", "wait", "recover"; and "buffer", "period" granted,
  // "open ms" an open takes.
  std::map<std::string, std::deque<long>> script;
  // Recorded call names, space-separated. writei, avail and wait are never recorded, so a step
  // that only writes shows an empty record.
  std::string calls;
  std::int64_t sumWritten = 0;
  // Buffer and period in samples, as last set or granted. An avail call with no scripted answer
  // reports the whole buffer as free.
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;

  // Pops the oldest scripted reply for a call, first in, first out. It returns nullopt once that
  // call's queue is empty, so each lambda falls back to its default.
  std::optional<long> Next(const std::string& call) {
    auto& replies = script[call];
    if (replies.empty()) return std::nullopt;
    const long reply = replies.front();
    replies.pop_front();
    return reply;
  }
  // Takes no lock of its own, because it is only reached from inside Locked.
  void Call(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }
  // Locks because the test thread polls this while the output thread may be calling into the fake.
  bool Called(const std::string& call) {
    std::lock_guard lock(mutex);
    return calls.find(call) != std::string::npos;
  }
  // Hands back the calls recorded since the last take and empties the record, so each step's calls
  // are reported apart.
  std::string TakeCalls() {
    std::lock_guard lock(mutex);
    return std::exchange(calls, "");
  }

  // Runs one answer on `current` under its mutex and returns whatever that answer returns.
  template <typename Answer>
  static auto Locked(Answer answer) {
    std::lock_guard lock(current->mutex);
    return answer(*current);
  }

  static AlsaCalls Calls() {
    AlsaCalls alsa;
    alsa.setErrorHandler = [](snd_lib_error_handler_t) { return 0; };
    alsa.freeGlobalConfiguration = [] {
      // A reread of ALSA's configuration is written as "reread". The rows use it to tell whether
      // the adapter looked for a server anew before opening.
      return Locked([](FakeLibAsound& f) { return f.Call("reread"), 0; });
    };
    alsa.open = [](snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode) {
      return Locked([&](FakeLibAsound& f) {
        f.Call("open");
        // A scripted "open ms" makes this open cost that much simulated time. For example, 400
        // makes the stream start 400 ms after the mixer's clock began.
        f.clock.Advance(milliseconds(f.Next("open ms").value_or(0)));
        // An open that asks for anything other than a nonblocking playback stream on "default" is
        // refused with -EINVAL, unless a reply is scripted.
        const bool asked = std::strcmp(name, "default") == 0 && stream == SND_PCM_STREAM_PLAYBACK &&
                           mode == SND_PCM_NONBLOCK;
        const long reply = f.Next("open").value_or(asked ? 0 : -EINVAL);
        // The handle is only the fake's own address. It is never dereferenced, since every call
        // goes through `current`.
        if (reply == 0) *pcm = reinterpret_cast<snd_pcm_t*>(&f);
        return static_cast<int>(reply);
      });
    };
    alsa.setParams = [](snd_pcm_t*, snd_pcm_format_t format, snd_pcm_access_t access, unsigned channels,
                        unsigned rate, int resample, unsigned latency) {
      return Locked([&](FakeLibAsound& f) {
        // Latency arrives in microseconds and is recorded in whole milliseconds, truncated.
        f.Call("set_params(" + std::to_string(latency / 1000) + ")");
        // Only the mixer's format is accepted: signed 16-bit, interleaved, one channel, at
        // kMixerRate, with resampling on.
        const bool mixers = format == SND_PCM_FORMAT_S16 && access == SND_PCM_ACCESS_RW_INTERLEAVED &&
                            channels == 1 && rate == platform::qt::kMixerRate && resample == 1;
        // The buffer covers the requested latency, and the period is a quarter of it. 46 ms gives
        // 1014 samples and 1014 / 4 = 253, the "open 1014/253" the rows expect.
        f.buffer = SamplesIn(std::chrono::microseconds(latency));
        f.period = f.buffer / 4;
        return mixers ? 0 : -EINVAL;
      });
    };
    alsa.getParams = [](snd_pcm_t*, snd_pcm_uframes_t* buffer, snd_pcm_uframes_t* period) {
      return Locked([&](FakeLibAsound& f) {
        f.Call("get_params");
        // A scripted "buffer" or "period" replaces what setParams granted. This is how a row has
        // ALSA grant 4096/1024, or a period of 0.
        f.buffer = f.Next("buffer").value_or(f.buffer);
        f.period = f.Next("period").value_or(f.period);
        *buffer = f.buffer;
        *period = f.period;
        return 0;
      });
    };
    alsa.drop = [](snd_pcm_t*) { return Locked([](FakeLibAsound& f) { return f.Call("drop"), 0; }); };
    alsa.close = [](snd_pcm_t*) { return Locked([](FakeLibAsound& f) { return f.Call("close"), 0; }); };
    alsa.availUpdate = [](snd_pcm_t*) {
      return Locked([](FakeLibAsound& f) { return snd_pcm_sframes_t(f.Next("avail").value_or(f.buffer)); });
    };
    alsa.wait = [](snd_pcm_t*, int) {
      return Locked([](FakeLibAsound& f) { return static_cast<int>(f.Next("wait").value_or(1)); });
    };
    // The stream is always reported as running.
    alsa.state = [](snd_pcm_t*) { return SND_PCM_STATE_RUNNING; };
    alsa.writei = [](snd_pcm_t*, const void* samples, snd_pcm_uframes_t count) {
      return Locked([&](FakeLibAsound& f) {
        // With no scripted reply, every sample offered is taken. A negative reply is returned as
        // the error. A positive one takes at most that many samples.
        const long reply = f.Next("writei").value_or(static_cast<long>(count));
        if (reply < 0) return snd_pcm_sframes_t(reply);
        const auto taken = std::min<snd_pcm_uframes_t>(count, reply);
        // Sums the samples actually taken. With a sound of all ones, this sum is the count of
        // samples that reached the stream.
        for (std::size_t i = 0; i < taken; ++i) f.sumWritten += static_cast<const std::int16_t*>(samples)[i];
        f.clock.Advance(platform::qt::DurationOf(static_cast<std::int64_t>(taken)));
        return snd_pcm_sframes_t(taken);
      });
    };
    alsa.recover = [](snd_pcm_t*, int error, int) {
      return Locked([&](FakeLibAsound& f) {
        f.Call("recover(" + ErrorName(error) + ")");
        // Recovery succeeds unless a reply is scripted. A negative reply, such as -EIO, models a
        // stream that cannot come back.
        return static_cast<int>(f.Next("recover").value_or(0));
      });
    };
    return alsa;
  }
};

FakeLibAsound* FakeLibAsound::current = nullptr;

// Steps a row can take, in the order it lists them. Each step yields one outcome string.
enum class Step {
  Open,             // the first open
  Reopen,           // a second after a failure
  Room,             // how much the stream can take
  Write,            // 600 samples
  Wait,             // for room
  Close,            // the stream
  PlayHalfASecond,  // of ones through the whole output, until its stream closes idle
};

// One scripted answer: the call name, as in FakeLibAsound::script, and the value that call returns
// next.
struct Reply {
  const char* call;
  long result;
};

// One row: its script, its steps, and the expected call record and outcome, with steps in both
// strings separated by " | ".
struct AdapterCase {
  const char* name;
  std::vector<Reply> script;
  std::vector<Step> steps;
  // What each step asked of libasound, and what the adapter made of it, steps apart by " | ".
  const char* calls;
  const char* outcome;
};

// Lets gtest print a row by its name instead of by its bytes.
void PrintTo(const AdapterCase& c, std::ostream* out) { *out << c.name; }

class AlsaPcmTest : public ::testing::TestWithParam<AdapterCase> {
 protected:
  AlsaPcmTest() {
    FakeLibAsound::current = &alsa;
    // Replies for the same call are queued in the order the row lists them. For example, three
    // "writei" entries answer the first three writes.
    for (const Reply& reply : GetParam().script) alsa.script[reply.call].push_back(reply.result);
  }

  // Performs one step on the fixture's device and describes its result. "failed" means the adapter
  // returned an empty optional or false.
  std::string Take(Step step) {
    switch (step) {
      case Step::Open:
        return Opened(open(false));
      case Step::Reopen:
        // Each reopen comes one simulated second after the previous step. So, in the row with
        // eight refused opens, the rereads land before the opens at 1, 2 and 4 seconds, an
        // interval that doubles.
        alsa.clock.Advance(std::chrono::seconds(1));
        return Opened(open(true));
      case Step::Room: {
        const std::optional<std::size_t> room = device->Room();
        return room ? "room " + std::to_string(*room) : "failed";
      }
      case Step::Write: {
        const std::vector<std::int16_t> samples(600, 0);
        const std::optional<std::size_t> taken = device->Write(samples.data(), samples.size());
        return taken ? "took " + std::to_string(*taken) : "failed";
      }
      case Step::Wait:
        return device->WaitForRoom(milliseconds(50)) ? "ready" : "failed";
      case Step::Close:
        // Destroying the device is what closes its stream. A healthy close records "drop close".
        device.reset();
        return "closed";
      case Step::PlayHalfASecond:
        return PlayedHalfASecond();
    }
    return "?";
  }

  // Keeps the opened device for later steps and reports its buffer and period in samples, or
  // "none" when the opener returned null.
  std::string Opened(std::unique_ptr<PcmDevice> opened) {
    device = std::move(opened);
    if (!device) return "none";
    return "open " + std::to_string(device->BufferSamples()) + "/" + std::to_string(device->PeriodSamples());
  }

  // The sound's samples heard, once the stream has closed after it.
  std::string PlayedHalfASecond() {
    // Half a second at the mixer's rate is 11025 samples. With the stream opened 400 ms late, the
    // row expects 7718: the 350 ms from 250 ms behind the clock, since 350 × 22.05 rounds to 7718.
    const SoundDuration length = milliseconds(500);
    AudioMixer mixer(alsa.clock.Clock());
    auto output =
        std::make_unique<AudioOutput>(mixer, AlsaPcm::Opener(FakeLibAsound::Calls(), alsa.clock.Clock()));
    mixer.Play(simulated_sound::Ones(length), 100);
    // Waits in real time, up to a minute, for the output to close its stream once idle. This bound
    // makes a stream that never closes fail instead of hang.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!alsa.Called("close") && std::chrono::steady_clock::now() < patience)
      std::this_thread::sleep_for(milliseconds(1));
    output.reset();
    // The output is gone by now, but the lock still orders this read after its thread's last
    // writes.
    std::lock_guard lock(alsa.mutex);
    return "heard " + std::to_string(alsa.sumWritten) + " of " + std::to_string(SamplesIn(length));
  }

  // Declared before `open` and `device`, so the fake outlives the device and still answers the
  // drop and close made when the device is destroyed.
  FakeLibAsound alsa;
  PcmDeviceOpener open = AlsaPcm::Opener(FakeLibAsound::Calls(), alsa.clock.Clock());
  std::unique_ptr<PcmDevice> device;
};

// Each row checks the concatenated call records and outcomes of all its steps against its two
// expected strings.
TEST_P(AlsaPcmTest, AnswersEachResultOfLibasoundAsItCallsFor) {
  std::string calls;
  std::string outcome;
  for (const Step step : GetParam().steps) {
    const std::string result = Take(step);
    // Calls are taken after every step, so a step that makes no recorded call leaves an empty
    // entry between the separators.
    calls += (calls.empty() ? "" : " | ") + alsa.TakeCalls();
    outcome += (outcome.empty() ? "" : " | ") + result;
  }
  // Closes any stream still open. Its calls come after the last take, so the expected strings
  // leave them out.
  device.reset();
  EXPECT_EQ(calls, GetParam().calls);
  EXPECT_EQ(outcome, GetParam().outcome);
}

// The calls of one healthy open: open, then set the 46 ms latency, then read back what was
// granted.
constexpr const char* kSetUp = "open set_params(46) get_params";

// Each row's test is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Results, AlsaPcmTest,
    ::testing::Values(
        // Setting up: the mixer's format with a short latency, and what ALSA grants kept.
        AdapterCase{"OpensForTheMixersFormat", {}, {Step::Open}, kSetUp, "open 1014/253"},
        AdapterCase{"KeepsTheBufferAndPeriodGranted",
                    {{"buffer", 4096}, {"period", 1024}},
                    {Step::Open},
                    kSetUp,
                    "open 4096/1024"},
        AdapterCase{"ClosesAStreamGrantedNoPeriod",
                    {{"period", 0}},
                    {Step::Open},
                    "open set_params(46) get_params drop close",
                    "none"},
        // ALSA's configuration: read again after a refused open, not after one that worked.
        AdapterCase{"AServerMissingAtTheFirstOpenIsLookedForAnew",
                    {{"open", -ECONNREFUSED}},
                    {Step::Open, Step::Reopen},
                    "open | reread open set_params(46) get_params",
                    "none | open 1014/253"},
        AdapterCase{
            "AServerThatWentAwayIsFoundWithTheSameConfiguration",
            {{"open", 0}, {"open", -ECONNREFUSED}, {"open", -ECONNREFUSED}},
            {Step::Open, Step::Close, Step::Reopen, Step::Reopen, Step::Reopen},
            "open set_params(46) get_params | drop close | open | open | open set_params(46) get_params",
            "open 1014/253 | closed | none | none | open 1014/253"},
        AdapterCase{"AServerNeverSeenIsLookedForAtGrowingIntervals",
                    {{"open", -ECONNREFUSED},
                     {"open", -ECONNREFUSED},
                     {"open", -ECONNREFUSED},
                     {"open", -ECONNREFUSED},
                     {"open", -ECONNREFUSED},
                     {"open", -ECONNREFUSED},
                     {"open", -ECONNREFUSED},
                     {"open", -ECONNREFUSED}},
                    {Step::Open, Step::Reopen, Step::Reopen, Step::Reopen, Step::Reopen, Step::Reopen,
                     Step::Reopen, Step::Reopen},
                    "open | reread open | reread open | open | reread open | open | open | open",
                    "none | none | none | none | none | none | none | none"},
        // Writing: what is not taken waits; a stream that underran or was suspended goes on.
        AdapterCase{"AWriteThatWouldWaitTakesNothing",
                    {{"writei", -EAGAIN}},
                    {Step::Open, Step::Write},
                    "open set_params(46) get_params | ",
                    "open 1014/253 | took 0"},
        AdapterCase{"AWriteTakesWhatFitsBeforeItWouldWait",
                    {{"writei", 100}, {"writei", -EAGAIN}},
                    {Step::Open, Step::Write},
                    "open set_params(46) get_params | ",
                    "open 1014/253 | took 100"},
        AdapterCase{"AnUnderrunInAWriteAsksForALongerBuffer",
                    {{"writei", -EPIPE}},
                    {Step::Open, Step::Write, Step::Room},
                    "open set_params(46) get_params | drop set_params(92) get_params | ",
                    "open 1014/253 | took 600 | room 2028"},
        AdapterCase{"ASuspendedStreamIsResumed",
                    {{"writei", -ESTRPIPE}},
                    {Step::Open, Step::Write},
                    "open set_params(46) get_params | recover(ESTRPIPE)",
                    "open 1014/253 | took 600"},
        AdapterCase{"AWriteThatKeepsFailingFails",
                    {{"writei", -ESTRPIPE}, {"writei", -ESTRPIPE}, {"writei", -ESTRPIPE}},
                    {Step::Open, Step::Write},
                    "open set_params(46) get_params | recover(ESTRPIPE) recover(ESTRPIPE)",
                    "open 1014/253 | failed"},
        AdapterCase{"AStreamThatCannotRecoverFails",
                    {{"writei", -EIO}, {"recover", -EIO}},
                    {Step::Open, Step::Write},
                    "open set_params(46) get_params | recover(EIO)",
                    "open 1014/253 | failed"},
        // Underruns seen while asking for room or waiting for it.
        AdapterCase{"AnUnderrunSeenInRoomAsksForALongerBuffer",
                    {{"avail", -EPIPE}},
                    {Step::Open, Step::Room},
                    "open set_params(46) get_params | drop set_params(92) get_params",
                    "open 1014/253 | room 2028"},
        AdapterCase{"AnUnderrunSeenInAWaitAsksForALongerBuffer",
                    {{"wait", -EPIPE}},
                    {Step::Open, Step::Wait},
                    "open set_params(46) get_params | drop set_params(92) get_params",
                    "open 1014/253 | ready"},
        AdapterCase{"TheBufferGrowsNoFurtherThan184Milliseconds",
                    {{"wait", -EPIPE}, {"wait", -EPIPE}, {"wait", -EPIPE}},
                    {Step::Open, Step::Wait, Step::Wait, Step::Wait, Step::Room},
                    "open set_params(46) get_params | drop set_params(92) get_params | "
                    "drop set_params(184) get_params | recover(EPIPE) | ",
                    "open 1014/253 | ready | ready | ready | room 4057"},
        AdapterCase{"AFreshStreamAsksForTheShortBufferAgain",
                    {{"avail", -EPIPE}},
                    {Step::Open, Step::Room, Step::Close, Step::Open},
                    "open set_params(46) get_params | drop set_params(92) get_params | drop close | "
                    "open set_params(46) get_params",
                    "open 1014/253 | room 2028 | closed | open 1014/253"},
        AdapterCase{"AStreamGoneForGoodFails",
                    {{"avail", -ENODEV}, {"recover", -ENODEV}},
                    {Step::Open, Step::Room},
                    "open set_params(46) get_params | recover(ENODEV)",
                    "open 1014/253 | failed"},
        // A stream that opens late plays its sound whole, if not too late.
        AdapterCase{"AStreamOpened40MillisecondsLatePlaysTheSoundWhole",
                    {{"open ms", 40}},
                    {Step::PlayHalfASecond},
                    "open set_params(46) get_params drop close",
                    "heard 11025 of 11025"},
        AdapterCase{"AStreamOpened250MillisecondsLatePlaysTheSoundWhole",
                    {{"open ms", 250}},
                    {Step::PlayHalfASecond},
                    "open set_params(46) get_params drop close",
                    "heard 11025 of 11025"},
        AdapterCase{"AStreamOpenedLaterStillPlaysFrom250MillisecondsBehindTheClock",
                    {{"open ms", 400}},
                    {Step::PlayHalfASecond},
                    "open set_params(46) get_params drop close",
                    "heard 7718 of 11025"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
