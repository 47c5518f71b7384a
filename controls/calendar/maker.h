#pragma once

// What the calendar library says about itself and its maker, in one place: the title of its
// message boxes and about box, its version, the about box's lines and its two links.
namespace dialune {

inline constexpr const char* kTitle = "Pluvem DialuneCalendar Control";

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 3;
inline constexpr int kVersionRevision = 14;
inline constexpr const char* kDescription = "Simple Calendar Control";

inline constexpr const char* kCopyright = "Copyright \u00A9 Pluvem. All rights reserved.";
inline constexpr const char* kTrademark = "DialuneCalendar is a trademark of Pluvem.";
inline constexpr const char* kInvitation = "For news and help about this control, visit Pluvem:";
// The web link opens in the browser; the e-mail link opens a new message to the address.
inline constexpr const char* kWebAddress = "https://www.pluvem.example/";
inline constexpr const char* kMailAddress = "contato@pluvem.example";
inline constexpr const char* kLegalNotice =
    "This control is provided as it is, without warranty of any kind. Copying or distributing "
    "it, in whole or in part, needs the written permission of Pluvem.";

}  // namespace dialune
