#include "content/configfiles.h"

#include "platform/winpath.h"

QString FindConf() {
    static const char* const patterns[] = {
        "baseq2\\custom.cfg",   "baseq2\\user.cfg", "baseq2\\custom.*", "baseq2\\user.*",
        "baseq2\\autoexec.cfg", "baseq2\\*.scr",    "baseq2\\*.cfg"};
    for (const char* pattern : patterns) {
        const QStringList names = platform::ListDirectory(QString::fromLatin1(pattern),
                                                          platform::ListFilter::OrdinaryFiles);
        if (!names.isEmpty())
            return names.first().toUpper();
    }
    return QString();
}
