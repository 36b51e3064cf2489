/*
 * Lists the catalogue as X-macros: each list takes a macro X and calls X(name, number) once per
 * asset. Other files pass their own X to turn the same rows into getter declarations, slot
 * objects, getter bodies and release calls, so a row added here reaches all of them. A name must
 * be unique across every list, because it becomes both a function and a variable name with Slot
 * appended. The word pictures run 198 to 297 in the same order as WordsInResourceOrder in the
 * generator, so word i there is picture 198 plus i, and each name is what WordPictureName makes of
 * its word. The text numbers are not a run: 180 to 185 and 187 are absent.
 */
#pragma once

// Every asset of the catalogue, by kind: its name (which is its getter's name) and its resource
// number. Numbers count within a resource type, so picture 169 and sound 169 are different
// resources, as are picture 186 and text 186.

// clang-format off

// The 100 word pictures, the faces of the cards that show a sight word, five to a row.
#define ASSET_WORD_PICTURES(X)                                                                              \
  X(pAbout, 198) X(pAll, 199) X(pAm, 200) X(pAnd, 201) X(pAre, 202)                                         \
  X(pAt, 203) X(pAway, 204) X(pBall, 205) X(pBe, 206) X(pBeen, 207)                                         \
  X(pBefore, 208) X(pBeware, 209) X(pBig, 210) X(pBoy, 211) X(pBut, 212)                                    \
  X(pBy, 213) X(pCame, 214) X(pCan, 215) X(pCome, 216) X(pCould, 217)                                       \
  X(pDay, 218) X(pDid, 219) X(pDo, 220) X(pDoll, 221) X(pDown, 222)                                         \
  X(pExit, 223) X(pFar, 224) X(pFirst, 225) X(pFor, 226) X(pFrom, 227)                                      \
  X(pFun, 228) X(pFur, 229) X(pGet, 230) X(pGo, 231) X(pGone, 232)                                          \
  X(pGreat, 233) X(pHad, 234) X(pHas, 235) X(pHave, 236) X(pHe, 237)                                        \
  X(pHer, 238) X(pHere, 239) X(pHim, 240) X(pHis, 241) X(pHome, 242)                                        \
  X(pHouse, 243) X(pHow, 244) X(pIf, 245) X(pIm, 246) X(pIn, 247)                                           \
  X(pInto, 248) X(pIs, 249) X(pIt, 250) X(pJam, 251) X(pJar, 252)                                           \
  X(pJust, 253) X(pKnow, 254) X(pLet, 255) X(pLike, 256) X(pLittle, 257)                                    \
  X(pLong, 258) X(pLook, 259) X(pMan, 260) X(pMe, 261) X(pMore, 262)                                        \
  X(pMy, 263) X(pNear, 264) X(pNo, 265) X(pNot, 266) X(pNow, 267)                                           \
  X(pOf, 268) X(pOff, 269) X(pOld, 270) X(pOn, 271) X(pOne, 272)                                            \
  X(pOnly, 273) X(pOr, 274) X(pOur, 275) X(pOut, 276) X(pPeople, 277)                                       \
  X(pPerson, 278) X(pPlay, 279) X(pPush, 280) X(pRan, 281) X(pRun, 282)                                     \
  X(pSaw, 283) X(pSay, 284) X(pSee, 285) X(pShe, 286) X(pThe, 287)                                          \
  X(pThem, 288) X(pUp, 289) X(pWas, 290) X(pWe, 291) X(pWere, 292)                                          \
  X(pYou, 293) X(pMyself, 294) X(pCant, 295) X(pDont, 296) X(pIsnt, 297)

// Every other picture: logos, figures, boards, buttons, card backs, stars and captions.
#define ASSET_OTHER_PICTURES(X)                                                                             \
  X(TiberwickTitle, 169) X(Tiberwick, 170) X(pCowboy, 171)                                                  \
  X(pGame_Board5, 172) X(pGame_Board4, 173) X(pGame_Board3, 174) X(pGame_Board2, 175) X(pGame_Board, 176)  \
  X(pStart, 177) X(pStartDepressed, 178) X(pListen, 179) X(pTileBackEasy, 180) X(pTileBackHard, 181)       \
  X(pHard, 182) X(pHardDepressed, 183) X(pEasy, 184) X(pEasyDepressed, 185) X(pSplash, 186)                \
  X(pStar_Anim1, 187) X(pStar_Anim2, 188) X(pStar_Anim3, 189) X(pStar_Anim4, 190)                          \
  X(pStar_Anim5, 191) X(pStar_Anim6, 192) X(pStar_Anim7, 193) X(pStar_Anim8, 194)                          \
  X(pCowgirl, 195) X(pGame_Board6, 196) X(pGame_Board7, 197)                                                \
  X(pTimer, 298) X(pTries, 299) X(pScore, 300) X(pPlay_Again, 301)

// Wherever pictures are expanded, the other pictures come first and the word pictures follow.
// assets.h and assets.cpp reach both halves through this combined list.
#define ASSET_PICTURES(X) ASSET_OTHER_PICTURES(X) ASSET_WORD_PICTURES(X)

// The game window uses these sounds: sndRegSuccess as the chime before a card face shows and on
// Play Again, sndHorse at the end of a game, and sndWesternSwing22058mono on Easy and
// sndStraightCountry22058mono on Hard as background music at volume 40.
#define ASSET_SOUNDS(X)                                                                                     \
  X(sndRegSuccess, 168) X(sndOpeningRiff22058mono, 169) X(sndHorse, 170)                                    \
  X(sndWesternSwing22058mono, 171) X(sndStraightCountry22058mono, 172)

// The help texts.
#define ASSET_TEXTS(X)                                                                                      \
  X(ReadMeFirstMac1, 174) X(ReadMeFirstMac2, 175) X(ReadMeFirstMac3, 176) X(ReadMeFirstMac4, 177)          \
  X(ReadMeFirstMac6, 178) X(ReadMeFirstMac8, 179) X(ReadMeFirst0, 186) X(ReadMeFirst7, 188)

// clang-format on
