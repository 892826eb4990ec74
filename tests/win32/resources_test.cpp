// The program's resources, which this test program carries too.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_api.h"

namespace {

#pragma pack(push, 2)
// Packed to 2 bytes so the DWORD follows the WORDs with no padding, giving the 14-byte entry of a
// group icon resource.
struct IconGroupEntry {  // one image of an icon group resource
  BYTE width, height, colors, reserved;
  WORD planes, bits_per_pixel;
  DWORD bytes;
  WORD id;
};
// Header of the group icon resource; entries is declared with one element and read only at index
// 0, after count is checked to be 1.
struct IconGroup {
  WORD reserved, type, count;
  IconGroupEntry entries[1];
};
#pragma pack(pop)

// Finds a resource in the test program's own module and returns its locked bytes, or nullptr when
// it is absent.
const void* Resource(LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(nullptr, name, type);
  return found == nullptr ? nullptr : LockResource(LoadResource(nullptr, found));
}

TEST(ProgramResources, IconIs48PixelsSquareIn256Colours) {
  const auto* group = static_cast<const IconGroup*>(Resource(MAKEINTRESOURCEW(1), RT_GROUP_ICON));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->count, 1);
  EXPECT_EQ(group->entries[0].width, 48);
  EXPECT_EQ(group->entries[0].height, 48);
  EXPECT_EQ(group->entries[0].bits_per_pixel, 8);
}

TEST(ProgramResources, VersionInformationNamesTheProduct) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_VERSION);
  ASSERT_NE(found, nullptr);
  // VerQueryValue wants a copy it may write to.
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  // Sized by SizeofResource, the copy holds the whole version block.
  std::basic_string<BYTE> copy(bytes, SizeofResource(nullptr, found));
  const auto value = [&](const wchar_t* name) {
    void* text = nullptr;
    UINT length = 0;
    // Reads a string from one language and code-page block of StringFileInfo; a missing value
    // gives an empty string, so EXPECT_EQ reports the mismatch.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\0C0A04B0\\") + name;
    if (!VerQueryValueW(copy.data(), path.c_str(), &text, &length)) return std::wstring();
    return std::wstring(static_cast<const wchar_t*>(text));
  };
  EXPECT_EQ(value(L"ProductName"), L"NUR Actualiza");
  EXPECT_EQ(value(L"FileDescription"), L"Verificación de Nuevas Versiones");
  EXPECT_EQ(value(L"FileVersion"), L"1.0.0.0");

  void* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\", &fixed, &length));
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  EXPECT_EQ(info->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(info->dwFileVersionLS, 0u);
}

TEST(ProgramResources, ManifestRunsAsTheInvoker) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_NE(found, nullptr);
  const std::string manifest(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                             SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_NE(manifest.find("<dpiAware"), std::string::npos);
}

TEST(ProgramResources, LogoIsTheJpegOfTheLayout) {
  const auto* logo = static_cast<const BYTE*>(Resource(L"logo.jpg", RT_RCDATA));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo[0], 0xFF);  // a JPEG's start-of-image marker
  EXPECT_EQ(logo[1], 0xD8);
}

}  // namespace
