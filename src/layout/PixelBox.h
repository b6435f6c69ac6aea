#pragma once
// A box on a drawing surface in its pixels: left and top included, right and
// bottom not.
struct TPixelBox {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};
