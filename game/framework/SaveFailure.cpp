/*
 * Turns an errno value into words for the player and sets them into the message found under the
 * caller's key.
 */
#include "game/framework/SaveFailure.h"

#include "engine/base/Format.h"
#include "engine/gui/LocaleTable.h"

#include <cerrno>
#include <cstring>

std::string SaveFailureCause(int error)
{
    switch (error)
    {
    // A full disk, a used-up quota and a file beyond the size limit share one text.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return LocaleString("SaveCauseNoSpace");
    case EROFS:
    case EACCES:
    case EPERM:
    case ENOTDIR: return LocaleString("SaveCauseReadOnly");  // a file where a folder should be
    case ELOOP: return LocaleString("SaveCauseLinked");
    default: return std::strerror(error);
    }
}

std::string SaveFailureText(const std::string& key, int error)
{
    return Format(LocaleString(key), SaveFailureCause(error));
}
