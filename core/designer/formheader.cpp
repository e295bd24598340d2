/*
 * Writes and reads the form header as fixed-width fields, so both methods must keep the same order
 * and sizes.
 */
#include "designer/formheader.h"

namespace kinreed {

void FormHeader::SaveTo(ByteWriter& out) const {
    out.UInt16(static_cast<uint16_t>(Version));
    for (int32_t value : {FirstRegionRow, RowsBelowStop, StopRow, Orientation}) out.UInt16(static_cast<uint16_t>(value));
    out.Zeros(kReservedBytes);
    uint8_t title[kTitleBytes];
    PutZeroString(title, kTitleBytes, Title);
    out.Bytes(std::string_view(reinterpret_cast<const char*>(title), kTitleBytes));
    DefaultFont.SaveTo(out);
    out.Byte(Continuous ? 1 : 0);
}

void FormHeader::LoadFrom(ByteReader& in, int version) {
    Version = static_cast<int16_t>(in.UInt16());
    // These fields take 16 bits each and are read without a sign, giving 0 to 65535.
    for (int32_t* value : {&FirstRegionRow, &RowsBelowStop, &StopRow, &Orientation}) *value = in.UInt16();
    in.Skip(kReservedBytes);
    const std::string title = in.Bytes(kTitleBytes);
    Title = GetZeroString(reinterpret_cast<const uint8_t*>(title.data()), kTitleBytes);
    // The version decides whether the font record has its last four bytes; a wrong choice would
    // shift everything after it.
    DefaultFont.LoadFrom(in, version >= kVersion);
    Continuous = in.Byte() == 1;
}

}  // namespace kinreed
