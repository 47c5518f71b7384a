#pragma once

#include <cstdint>

// Results of the calls between the program and its control modules. No C++ exception crosses
// a module boundary: every member and export returns one of these. The values are the
// in-process server conventions' own, so that a result reads the same everywhere.
namespace hosting {

using Status = std::int32_t;

constexpr Status S_OK = 0;
constexpr Status S_FALSE = 1;
constexpr Status E_NOINTERFACE = static_cast<Status>(0x80004002);
constexpr Status E_POINTER = static_cast<Status>(0x80004003);
constexpr Status E_FAIL = static_cast<Status>(0x80004005);
constexpr Status E_OUTOFMEMORY = static_cast<Status>(0x8007000E);
constexpr Status E_UNEXPECTED = static_cast<Status>(0x8000FFFF);
constexpr Status CLASS_E_CLASSNOTAVAILABLE = static_cast<Status>(0x80040111);
constexpr Status REGDB_E_CLASSNOTREG = static_cast<Status>(0x80040154);
constexpr Status SELFREG_E_CLASS = static_cast<Status>(0x80040201);
constexpr Status DISP_E_MEMBERNOTFOUND = static_cast<Status>(0x80020003);
constexpr Status DISP_E_TYPEMISMATCH = static_cast<Status>(0x80020005);
constexpr Status DISP_E_UNKNOWNNAME = static_cast<Status>(0x80020006);
constexpr Status DISP_E_OVERFLOW = static_cast<Status>(0x8002000A);
constexpr Status DISP_E_BADPARAMCOUNT = static_cast<Status>(0x8002000E);
// "Invalid property value", raised by a member that refuses a value of the right type.
constexpr Status CTL_E_INVALIDPROPERTYVALUE = static_cast<Status>(0x800A017C);

inline bool succeeded(Status status) { return status >= 0; }

}  // namespace hosting
