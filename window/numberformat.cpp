#include "numberformat.h"

pricing::NumberFormat numberFormat(const QLocale &locale)
{
    // The charge is always grouped, so the locale's OmitGroupSeparator option
    // (set on the C locale) is not followed.
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
