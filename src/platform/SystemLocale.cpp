#include "platform/SystemLocale.h"

#include <langinfo.h>
#include <locale.h>

namespace veltrik {

namespace {

char FirstCharOf(nl_item item, char fallback)
{
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return fallback;
    const char* text = nl_langinfo_l(item, loc);
    // A separator that takes more than one byte (a narrow no-break space) cannot stand in one character.
    const char c = text && text[0] && !(static_cast<unsigned char>(text[0]) & 0x80) ? text[0] : fallback;
    freelocale(loc);
    return c;
}

} // namespace

char SystemDecimalSeparator()
{
    return FirstCharOf(RADIXCHAR, '.');
}

char SystemThousandsSeparator()
{
    return FirstCharOf(THOUSEP, 0);
}

} // namespace veltrik
