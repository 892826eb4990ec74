/* The window class as a C program uses it: the public header alone, compiled as C. */
#include <progresscyl/win32_progress_cyl_class.h>

int StepABarFromC(HWND parent);

/* Steps a new bar over the range 0..50 by 20 three times, wrapping at the end; returns the
 * position, or -1 when the bar cannot be made. */
int StepABarFromC(HWND parent) {
  HWND bar;
  int position;
  int i;
  if (ProgressCylRegisterClass() == 0) return -1;
  bar = CreateWindowExW(0, PROGRESSCYL_CLASSW, L"", WS_CHILD, 0, 0, 100, 20, parent, NULL, NULL,
                        NULL);
  if (bar == NULL) return -1;
  SendMessageW(bar, PBM_SETRANGE32, 0, 50);
  SendMessageW(bar, PBM_SETSTEP, 20, 0);
  SendMessageW(bar, PCM_SETPROPERTY, PCP_STOPATMAX, FALSE);
  for (i = 0; i < 3; ++i) SendMessageW(bar, PBM_STEPIT, 0, 0);
  position = (int)SendMessageW(bar, PBM_GETPOS, 0, 0);
  DestroyWindow(bar);
  return position;
}
