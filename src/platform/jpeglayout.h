// What a JPEG's markers tell before it is decoded: how many scans it has, and the memory that a decoder
// keeps for the whole image when the picture comes in more than one scan.
#pragma once

#include <QtGlobal>

class QIODevice;

struct JpegLayout {
    bool framed = false; // a frame header was found
    int scans = 0;
    // Progressive (or any multi-scan) pictures are decoded from coefficients of the whole image, two bytes
    // for each of the 64 in every 8 x 8 block of every component, whatever size the output has.
    qint64 coefficientBytes = 0;
};

// Reads the markers from the device's current position to its end, skipping the compressed data between them
// (where a marker byte cannot occur). A device that is no JPEG gives a layout with no frame.
JpegLayout readJpegLayout(QIODevice& device);
