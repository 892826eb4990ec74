// The program's resources, which this test program carries too.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/win32/win32_handles.h"

namespace nur::win32 {

namespace {

#pragma pack(push, 2)
// Matches the layout of one entry in a group-icon resource; with 2-byte packing `id` follows
// `bytes` with no padding, so each entry takes 14 bytes and indexing `entries` lands on each image
// in turn.
struct IconGroupEntry {  // one image of an icon group resource
  BYTE width, height, colors, reserved;
  WORD planes, bits_per_pixel;
  DWORD bytes;
  WORD id;
};
// `entries[1]` names only the first entry; the test reads up to index 3, and does so only after
// checking that `count` is 4.
struct IconGroup {
  WORD reserved, type, count;
  IconGroupEntry entries[1];
};
#pragma pack(pop)

std::wstring Widen(const char* ascii) { return std::wstring(ascii, ascii + std::strlen(ascii)); }

// Looks in the running executable (a null module) and returns the locked bytes, or null when no
// such resource exists, so callers test one pointer for both failures.
const void* Resource(LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(nullptr, name, type);
  return found == nullptr ? nullptr : LockResource(LoadResource(nullptr, found));
}

TEST(ProgramResources, IconHasTheSizesWindowsShows) {
  const auto* group = static_cast<const IconGroup*>(Resource(MAKEINTRESOURCEW(1), RT_GROUP_ICON));
  ASSERT_NE(group, nullptr);
  // Checked first so that the loop reads only entries the group actually holds.
  ASSERT_EQ(group->count, 4);
  const int sizes[] = {16, 32, 48, 256};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(sizes[i]);
    const IconGroupEntry& entry = group->entries[i];  // 256 is written as 0
    // Width and height are single bytes, so 256 is stored as 0 and mapped back here; for example,
    // an entry of width 0 compares as 256 against sizes[3].
    EXPECT_EQ(entry.width == 0 ? 256 : entry.width, sizes[i]);
    EXPECT_EQ(entry.height == 0 ? 256 : entry.height, sizes[i]);
  }
  // The largest image, kept as PNG, is one Windows decodes.
  const std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)> icon(
      static_cast<HICON>(
          LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, 256, 256, 0)),
      &DestroyIcon);
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon.get(), &info));
  // GetIconInfo creates a colour bitmap and a mask bitmap for the caller; both are taken into
  // BitmapHandle objects here, before any assertion can return early.
  const BitmapHandle colour(info.hbmColor), mask(info.hbmMask);
  BITMAP bitmap{};
  ASSERT_NE(GetObjectW(colour.get(), sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 256);
}

TEST(ProgramResources, VersionInformationNamesTheProduct) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_VERSION);
  ASSERT_NE(found, nullptr);
  // VerQueryValue wants a copy it may write to.
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  // The copy has the SizeofResource length, and every VerQueryValueW call below receives
  // copy.data(); the pointers those calls return point into it, so it must outlive them.
  std::basic_string<BYTE> copy(bytes, SizeofResource(nullptr, found));
  const auto value = [&](const wchar_t* name) {
    void* text = nullptr;
    UINT length = 0;
    // The hex key is the language and code page pair, the same pair checked at the end through
    // Translation; a missing string yields an empty wstring, so EXPECT_EQ fails with a readable
    // value.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\0C0A04B0\\") + name;
    if (!VerQueryValueW(copy.data(), path.c_str(), &text, &length)) return std::wstring();
    return std::wstring(static_cast<const wchar_t*>(text));
  };
  EXPECT_EQ(value(L"ProductName"), L"NUR Actualiza");
  EXPECT_EQ(value(L"FileDescription"), L"Verificación de Nuevas Versiones");
  // A find result of 0 requires the sign to open the string, not just to appear somewhere in it.
  EXPECT_EQ(value(L"LegalCopyright").find(L"© "), 0u);
  EXPECT_NE(value(L"LegalCopyright").find(L"Brivane Corporation"), std::wstring::npos);

  // The project's version, in the strings and in the numbers Explorer compares.
  const std::wstring version = Widen(NUR_VERSION) + L".0";
  EXPECT_EQ(value(L"FileVersion"), version);
  EXPECT_EQ(value(L"ProductVersion"), version);
  void* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\", &fixed, &length));
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  unsigned major = 0, minor = 0, patch = 0;
  // All three numbers must convert; otherwise the shifts below would be compared against zeros.
  ASSERT_EQ(std::sscanf(NUR_VERSION, "%u.%u.%u", &major, &minor, &patch), 3);
  // For a version "1.2.3", MS is 1 << 16 | 2 = 0x00010002 and LS is 3 << 16 = 0x00030000; the
  // fourth part is zero, like the ".0" appended to the strings.
  EXPECT_EQ(info->dwFileVersionMS, major << 16 | minor);
  EXPECT_EQ(info->dwFileVersionLS, patch << 16);
  EXPECT_EQ(info->dwProductVersionMS, info->dwFileVersionMS);
  EXPECT_EQ(info->dwProductVersionLS, info->dwFileVersionLS);

  // Strings and translation in one language: Spanish, in Unicode.
  void* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\VarFileInfo\\Translation", &translation, &length));
  // Translation holds pairs of WORDs, the language first and the code page second.
  EXPECT_EQ(static_cast<const WORD*>(translation)[0], 0x0C0A);
  EXPECT_EQ(static_cast<const WORD*>(translation)[1], 1200);
}

TEST(ProgramResources, ManifestRunsAsTheInvokerWithThemedControls) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_NE(found, nullptr);
  const std::string manifest(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                             SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_NE(manifest.find("<dpiAware"), std::string::npos);
  // Themed buttons and dialogs.
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
}

TEST(ProgramResources, LogoIsTheJpegOfTheLayout) {
  // The logo is found by its string name in RT_RCDATA, not by a numeric id.
  const auto* logo = static_cast<const BYTE*>(Resource(L"logo.jpg", RT_RCDATA));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo[0], 0xFF);  // a JPEG's start-of-image marker
  EXPECT_EQ(logo[1], 0xD8);
}

}  // namespace

}  // namespace nur::win32
