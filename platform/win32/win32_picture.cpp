/*
 * Decodes a picture stored in the program's resources and draws it. LoadPictureResource finds and
 * locks the RCDATA bytes, then passes them to the system imaging component (WIC) through a memory
 * stream. It converts the first frame to 32-bit BGR and copies the rows, top first, into a
 * Picture. DrawPicture sends that buffer unchanged to a device context as a top-down 32-bit DIB.
 */
#include "platform/win32/win32_picture.h"

#include <wincodec.h>

#include "platform/win32/win32_com.h"
#include "platform/win32/win32_error.h"

namespace nur::win32 {

Picture LoadPictureResource(const std::wstring& name) {
  HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (found == nullptr) ThrowLastError("FindResource");
  HGLOBAL loaded = LoadResource(nullptr, found);
  if (loaded == nullptr) ThrowLastError("LoadResource");
  auto* bytes = static_cast<BYTE*>(LockResource(loaded));
  const DWORD size = SizeofResource(nullptr, found);

  ComPtr<IWICImagingFactory> factory;
  ThrowIfFailed(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())),
                "CoCreateInstance(WICImagingFactory)");
  ComPtr<IWICStream> stream;
  ThrowIfFailed(factory->CreateStream(stream.Out()), "IWICImagingFactory::CreateStream");
  // The stream reads the resource bytes where they lie; they stay mapped while the module is
  // loaded.
  ThrowIfFailed(stream->InitializeFromMemory(bytes, size), "IWICStream::InitializeFromMemory");
  ComPtr<IWICBitmapDecoder> decoder;
  ThrowIfFailed(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                 WICDecodeMetadataCacheOnDemand, decoder.Out()),
                "IWICImagingFactory::CreateDecoderFromStream");
  ComPtr<IWICBitmapFrameDecode> frame;
  // Only frame 0 is decoded, so an image with several frames gives its first.
  ThrowIfFailed(decoder->GetFrame(0, frame.Out()), "IWICBitmapDecoder::GetFrame");
  ComPtr<IWICFormatConverter> converter;
  ThrowIfFailed(factory->CreateFormatConverter(converter.Out()),
                "IWICImagingFactory::CreateFormatConverter");
  // Converting to 32bppBGR gives four bytes per pixel with the fourth unused, which is the layout
  // DrawPicture's 32-bit DIB expects.
  ThrowIfFailed(
      converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                            nullptr, 0, WICBitmapPaletteTypeCustom),
      "IWICFormatConverter::Initialize");

  UINT width = 0;
  UINT height = 0;
  ThrowIfFailed(converter->GetSize(&width, &height), "IWICBitmapSource::GetSize");
  Picture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  // Rows are packed at width*4 bytes with no padding, so a 100x50 picture takes 20000 bytes. A
  // 32-bit row is always a multiple of four bytes, so it already meets DIB row alignment.
  picture.pixels.resize(std::size_t{width} * height * 4);
  ThrowIfFailed(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(picture.pixels.size()),
                                      picture.pixels.data()),
                "IWICBitmapSource::CopyPixels");
  return picture;
}

void DrawPicture(HDC dc, int x, int y, const Picture& picture) {
  // The top-down header makes pixels' first row the top of the picture on screen.
  const BITMAPINFO info = TopDownBitmapInfo(picture.width, picture.height, 32);
  SetDIBitsToDevice(dc, x, y, picture.width, picture.height, 0, 0, 0, picture.height,
                    picture.pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace nur::win32
