/*
 * Turns category values into translated names and back by way of one constant table indexed by the
 * category value. name() is the one place that reads the table, and getIndex() and getCategories()
 * go through it, so a lookup compares with the same texts that a list shows. Nothing is cached:
 * the names follow the translators installed at the time of the call.
 */
#include "QtVela_MaterialCategory.h"

#include <QCoreApplication>

namespace QtVela {

namespace {

// Has to equal the context literal in the table entries: the translation tools collect the texts
// under the literal, the lookup uses this constant, and with a mismatch the English text comes
// back.
const char * const CONTEXT = "MaterialCategory";

/*! The English display names of the categories 0 to 12 and of MC_UNKNOWN, in value order, with
	their disambiguation text.
*/
const struct {
	const char *	source;
	const char *	disambiguation;
} CATEGORY_NAMES[MaterialCategory::MC_UNKNOWN + 1] = {
	QT_TRANSLATE_NOOP3("MaterialCategory", "Coating", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Plaster and mortar", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Building brick", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Natural stones", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Concrete containing building materials", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Insulation materials", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Building boards", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Timber", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Natural materials", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Soil", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Cladding panels and ceramic tiles", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Foils and waterproofing products", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Miscellaneous", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Unknown", "MaterialCategory")
};

/*! True for the real categories 0 to 12 (compared unsigned, so negative values are outside). */
bool isRealCategory(int c) {
	return static_cast<unsigned int>(c) < static_cast<unsigned int>(MaterialCategory::MC_UNKNOWN);
}

} // namespace


MaterialCategory::MaterialCategory(category_t c) :
	m_category(static_cast<unsigned int>(c) > static_cast<unsigned int>(MC_UNKNOWN) ? MC_UNKNOWN : c)
{
}


QString MaterialCategory::name(category_t c) {
	// The values 13, 99 and -1 all give index 13, the last entry, so the table is not read outside
	// its bounds.
	const int index = isRealCategory(c) ? static_cast<int>(c) : static_cast<int>(MC_UNKNOWN);
	return QCoreApplication::translate(CONTEXT, CATEGORY_NAMES[index].source, CATEGORY_NAMES[index].disambiguation);
}


int MaterialCategory::getIndex(const QString & s) {
	for (int c = 0; c < MC_UNKNOWN; ++c) {
		// Compares with the names in the current language; a text kept from another language gives
		// -1 unless the two names agree.
		if (name(static_cast<category_t>(c)) == s)
			return c;
	}
	return -1;
}


QStringList MaterialCategory::getCategories() {
	QStringList names;
	for (int c = 0; c < MC_UNKNOWN; ++c)
		names << name(static_cast<category_t>(c));
	return names;
}

} // namespace QtVela
