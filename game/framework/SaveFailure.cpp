#include "game/framework/SaveFailure.h"

#include "engine/base/Format.h"
#include "engine/gui/LocaleTable.h"

#include <cerrno>
#include <cstring>

namespace
{
std::string Cause(int error)
{
    switch (error)
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return LocaleString("SaveCauseNoSpace");
    case EROFS:
    case EACCES:
    case EPERM: return LocaleString("SaveCauseReadOnly");
    default: return std::strerror(error);
    }
}
}  // namespace

std::string SaveFailureText(const std::string& key, int error)
{
    return Format(LocaleString(key), Cause(error));
}
