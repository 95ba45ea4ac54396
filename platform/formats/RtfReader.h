#pragma once
// A small reader for the part of RTF that the program's own documents use:
// font table, colour table, bold (\b, \b0), font size (\fs, half points),
// font (\f, \deff), colour index (\cf), paragraphs (\par), \emdash, Unicode
// characters (\u with \uc fallback skipping), ANSI escapes (\'hh, code page
// 1252) and groups. Every other control word is ignored, and destinations
// marked with \* are skipped with everything in them.
//
// Malformed input is read as far as it makes sense: a surplus closing brace
// is ignored, unclosed groups end with the text, a truncated control word is
// dropped, numbers beyond range leave the setting unchanged, and nesting
// deeper than the reader keeps track of shares the formatting of the deepest
// group it tracks. Reading always ends after one pass over the text, and the
// document is laid out once, at the end.
//
// What the reader accepts is bounded by what a help text could need, so that
// no input can make the document too large or too slow to lay out: font sizes
// from 1 to 144 points (a larger \fs leaves the size unchanged), 64 levels of
// tracked nesting, 65,536 characters of text, paragraph ends included (the
// text beyond that is dropped), and 16 font variants (family, size, weight;
// text in a further variant takes the default font at 12 points). Text is
// shown in the fonts the document names, without characters taken from other
// fonts.

#include <QString>

class QTextDocument;

// Replaces the content of `document` with the RTF text `rtf`.
void ReadRtf(const QString& rtf, QTextDocument* document);

// Plain `text` as RTF text that the reader gives back as it is, in a
// document with one fallback character per Unicode character (\uc1): the
// reader's special characters escaped, the em dash as \emdash and every
// other character beyond ASCII as \u with "?" for readers without Unicode.
QString RtfEscaped(const QString& text);
