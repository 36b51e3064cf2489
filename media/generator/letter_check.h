#pragma once

// Paints every word picture as the build does and looks inside each letter: wherever the word's
// outline, filled by the nonzero rule, covers a pixel, the picture must show ink there, not the
// card's paper. Writes one line for each picture with holes; returns how many there were.
int CountWordPicturesWithHoles();

// The same for the outlines that TextInBox gives the texts of the titles, signs and buttons,
// each filled in ink on paper.
int CountTitleTextsWithHoles();
