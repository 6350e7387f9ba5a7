/*
 * Runs the parser over the input with a string-building sink, in RTF or raw mode as isRtf()
 * decides.
 */
#include "rtfreader.h"

#include "rtfparser_p.h"
#include "rtfsinks_p.h"

using namespace RtfInternal;

QString RtfReader::plainText(const QByteArray &rtf)
{
    Tables tables;
    PlainSink sink(rtf.size());
    Parser<PlainSink> parser(rtf, tables, sink);
    if (isRtf(rtf))
        parser.runRtf();
    else
        parser.runPlain();
    return sink.take();
}
