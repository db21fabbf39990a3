// Standard output and standard error as the tool writes them: a command's data on standard
// output, every message on standard error as "vdmitems-tool: <message>".
#pragma once

#include <QByteArrayView>
#include <QString>

// Writes the bytes to standard output. A failure is kept, and told once by CheckedOutput.
void WriteOut(QByteArrayView Bytes);

// Writes the text as it is on standard error.
void WriteErr(const QString& Text);

// A message for the user that reports no failure: what an import changed, a warning.
void Tell(const QString& Message);

// What failed or was refused, told as Tell tells a message.
void Complain(const QString& Message);

// "vdmitems-tool: <Name>: <message>" with the error box's final period: a file's failure.
void ComplainAbout(const QString& Name, const QString& Message);

// Flushes standard output and returns Status, or the failure status after telling that
// standard output could not be written. RunTool calls it once, after whichever command ran.
int CheckedOutput(int Status);
