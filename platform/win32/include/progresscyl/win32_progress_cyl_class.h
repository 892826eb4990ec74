#pragma once

/* The cylinder progress bar as a Win32 window class (library progresscyl_win32; C and C++).
 *
 *   ProgressCylRegisterClass();
 *   HWND bar = CreateWindowExW(0, PROGRESSCYL_CLASSW, L"", WS_CHILD | WS_VISIBLE,
 *                              10, 10, 300, 22, parent, NULL, instance, NULL);
 *   SendMessageW(bar, PBM_SETRANGE32, 0, 1000);
 *   SendMessageW(bar, PBM_SETPOS, 250, 0);
 *
 * It takes the place of the system's progress bar (PROGRESS_CLASS): the same PBM_ messages with
 * the same return values, PBS_VERTICAL at creation for a vertical bar. The bar follows its window's
 * size and position; it paints itself at once on every change, like the control it wraps.
 *
 * The range. The control always keeps its minimum below its maximum, so:
 * - PBM_SETRANGE32 (wParam low, lParam high) and PBM_SETRANGE (LOWORD low, HIWORD high, both
 *   0..65535) set both ends in one step, whatever the range was before, and return the previous
 *   range as MAKELRESULT(previous low, previous high) (each cut to 16 bits);
 * - an empty range (low equal to high) becomes low .. low + 1;
 * - low above high is refused: nothing changes and the message returns 0;
 * - the position is clamped into the new range.
 * PBM_GETRANGE returns the low end when wParam is TRUE, the high end otherwise, and fills the
 * PBRANGE at lParam when it is not NULL.
 *
 * The position. PBM_SETPOS, PBM_DELTAPOS and PBM_STEPIT return the previous position; the new one
 * is clamped into the range. PBM_STEPIT adds the step: when PCP_STOPATMAX is on (the default) it
 * stops at the ends; when off, a step past the maximum starts over from the minimum, as the
 * system's bar does (the position wraps around the range). PBM_SETSTEP returns the previous step,
 * PBM_GETSTEP the step. The step starts at 1 (the system's bar starts at 10). A bar reaching its
 * maximum shows its "done" text.
 *
 * Not handled (answered as any window answers them): the marquee, the bar states, PBM_SETBARCOLOR
 * and PBM_SETBKCOLOR (use PCP_FORECOLOR and PCP_BACKCOLOR), WM_SETFONT (use PCM_SETFONT).
 * The window that holds the bar forwards WM_SYSCOLORCHANGE to it, as to the common controls.
 */

#include <windows.h>
/* The PBM_ messages; <windows.h> must come first. */
#include <commctrl.h>

#define PROGRESSCYL_CLASSW L"ProgressCyl32"

#ifdef __cplusplus
extern "C" {
#endif

/* Registers the class for the whole process (a global class: any instance handle, dialog
 * templates too). Calling it again is harmless. Returns the class atom, 0 on failure
 * (GetLastError says why). */
ATOM ProgressCylRegisterClass(void);
/* Unregisters it; fails while a window of the class exists. */
BOOL ProgressCylUnregisterClass(void);

#ifdef __cplusplus
}
#endif

/* --- The control's own properties ---------------------------------------------------------
 * Messages above the PBM_ range. */

/* wParam: a PCP_ property; lParam: its new value. Returns the previous value (0 for an unknown
 * property, which changes nothing). A value the property does not take is ignored, as the control
 * ignores it (a width that does not fit, an enumeration value out of its list). */
#define PCM_SETPROPERTY (WM_USER + 100)
/* wParam: a PCP_ property. Returns its value (0 for an unknown property). */
#define PCM_GETPROPERTY (WM_USER + 101)
/* wParam: PCS_FORE or PCS_BACK; lParam: a PCCOLORSTYLE. Writes its seven values in order, each
 * under its own rule (a 0 divisor is ignored). Returns TRUE, FALSE for an unknown style. */
#define PCM_SETCOLORSTYLE (WM_USER + 102)
/* wParam: PCS_FORE or PCS_BACK; lParam: a PCCOLORSTYLE to fill. Returns TRUE, FALSE otherwise. */
#define PCM_GETCOLORSTYLE (WM_USER + 103)
/* lParam: a PCFONT (the caption's font). Returns TRUE. */
#define PCM_SETFONT (WM_USER + 104)
/* lParam: a PCFONT to fill. Returns TRUE. */
#define PCM_GETFONT (WM_USER + 105)
/* wParam: PCT_SUFFIX or PCT_DONE; lParam: the text (LPCWSTR; NULL is empty). Returns TRUE, FALSE
 * for an unknown text. */
#define PCM_SETTEXT (WM_USER + 106)
/* wParam: PCT_SUFFIX or PCT_DONE; lParam: a PCTEXTBUFFER. Copies as much of the text as fits with
 * its terminating zero and returns the text's whole length in characters (not counting the zero;
 * -1 for an unknown text). A buffer of size 0 only asks for the length. */
#define PCM_GETTEXT (WM_USER + 107)

/* Integer properties (PCM_SETPROPERTY, PCM_GETPROPERTY). Colours are COLORREF values (RGB()) or
 * references to a system colour, PCC_SYSCOLOR(COLOR_BTNFACE), which follow the system's colours. */
#define PCP_BACKBORDERCOLOR 1  /* colour of the border line around the cylinder */
#define PCP_BACKCOLOR 2        /* colour of the empty part */
#define PCP_BEVELCOLOR 3       /* base of the bevel colours */
#define PCP_BEVELINNER 4       /* PCB_ */
#define PCP_BEVELOUTER 5       /* PCB_ */
#define PCP_BEVELWIDTH 6       /* 1 or more */
#define PCP_BORDERWIDTH 7      /* 0 or more: gap between the two bevels */
#define PCP_COLOR 8            /* background of the control */
#define PCP_CYLINDEREFFECT 9   /* PCE_ */
#define PCP_FONTEFFECT 10      /* PCF_ */
#define PCP_FONTORIENTATION 11 /* PCO_ */
#define PCP_FONTSHADOWCOLOR 12
#define PCP_FORECOLOR 13     /* colour of the filled part */
#define PCP_FORELINECOLOR 14 /* the line where the filled part ends */
/* Min and Max written one at a time keep the control's own rule: a Min equal to Max becomes
 * Max - 1, a Max equal to Min becomes Min + 1, one beyond the other end is ignored. To set both,
 * PBM_SETRANGE32. */
#define PCP_MAX 15
#define PCP_MIN 16
#define PCP_ORIENTATION 17 /* PCV_ */
#define PCP_POSITION 18
#define PCP_SHOWTEXT 19 /* TRUE or FALSE: show the caption */
#define PCP_STEP 20
#define PCP_STOPATMAX 21   /* TRUE or FALSE: PBM_STEPIT stops at the ends */
#define PCP_PERCENTDONE 22 /* read only: the percentage the caption shows */

#define PCC_SYSCOLOR(index) ((COLORREF)(0x80000000u | (index)))

#define PCB_NONE 0 /* bevels */
#define PCB_LOWERED 1
#define PCB_RAISED 2
#define PCB_SPACE 3

#define PCE_FLAT 0 /* shading depth of the cylinder */
#define PCE_ULTRALOW 1
#define PCE_LOW 2
#define PCE_MEDIUM 3
#define PCE_HIGH 4
#define PCE_MAXIMUM 5

#define PCF_NONE 0 /* caption effects */
#define PCF_INVERT 1
#define PCF_SHADOWTOPLEFT 2
#define PCF_SHADOWBOTTOMRIGHT 3

#define PCO_LEFTTORIGHT 0 /* caption directions */
#define PCO_TOPTOBOTTOM 1
#define PCO_BOTTOMTOTOP 2

#define PCV_HORIZONTAL 0 /* bar directions */
#define PCV_VERTICAL 1

#define PCS_FORE 0 /* colour styles: the filled part, the empty part */
#define PCS_BACK 1

#define PCT_SUFFIX 0 /* texts: after the percentage ("%"), the caption at 100 % */
#define PCT_DONE 1

/* How a part of the cylinder is lit. */
typedef struct PCCOLORSTYLE {
  int intensityRGB;      /* 255 */
  float intensity;       /* 4.0, never 0 */
  float intensityFactor; /* -1.0 */
  int rangeRGB;          /* 255, never 0 */
  int colorRGB;          /* 255 */
  float colorFactor;     /* -1.0 */
  float lightAngle;      /* -3.0, never 0 */
} PCCOLORSTYLE;

#define PCFS_BOLD 1 /* font styles */
#define PCFS_ITALIC 2
#define PCFS_UNDERLINE 4
#define PCFS_STRIKEOUT 8

/* The caption's font. */
typedef struct PCFONT {
  WCHAR faceName[LF_FACESIZE]; /* "Arial"; longer names are cut to 31 characters */
  int height;                  /* negative: character height in pixels (-12: 9 points) */
  DWORD style;                 /* PCFS_ bits */
  COLORREF color;              /* a colour as for the properties */
  BYTE charSet;                /* DEFAULT_CHARSET */
} PCFONT;

typedef struct PCTEXTBUFFER {
  LPWSTR text;
  int size; /* in characters, the terminating zero included */
} PCTEXTBUFFER;
