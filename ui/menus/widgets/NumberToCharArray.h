#pragma once
// Numbers written into one shared 32-character buffer, for text that changes
// every frame (the frame-rate display) without allocating. Each call writes
// from the start of the buffer and returns it with the number of characters
// written; the result lasts until the next call. Main thread only.
//
//   int count = 0;
//   const char* text = NumberToCharArray::ToCharArray(fps, count, 1);   // "59.9"
//   label->SetCharArray(text, count);
//
// A result longer than the buffer (a double such as 1e40) is not written:
// the count is 0 and an error is logged.
namespace Vitrel::UI {

class NumberToCharArray {
public:
    static constexpr int BufferSize = 32;

    // The digits with `thousandSeparator` before every group of three
    // counted from the right; "-" first for negative values.
    static const char* ToCharArray(int value, int& count, char thousandSeparator);
    // At most `precision` decimals (fewer at or above one million), rounded
    // half to even, trailing zeros dropped: 12.04 with precision 1 is "12".
    static const char* ToCharArray(double value, int& count, int precision);
};

}  // namespace Vitrel::UI
