/*
 * Fetches English descriptions from the libraries' keyword tables or a quantity list and
 * translates them at the moment of the call, so a text fetched earlier does not follow a later
 * change of language. The English text is itself the lookup key.
 */
#include "KeywordListQt.h"

#include <QCoreApplication>

#include <KOR_Quantity.h>

#include <HYGRION_KeywordList.h>
#include <MM_KeywordList.h>

namespace {

/*! The translation context of every text of the class. */
const char * const CONTEXT = "KeywordListQt";

/*! Passes every literal of the catalogue through translate(). */
void translateCatalogue(KeywordListQt::Catalogue which) {
	// The texts arrive here through a variable, which lupdate cannot read; what it collects are
	// the marked literals of the catalogue.
	const KeywordListQt::CatalogueView texts = KeywordListQt::catalogue(which);
	for (std::size_t i = 0; i < texts.m_count; ++i)
		(void)QCoreApplication::translate(CONTEXT, texts.m_texts[i]);
}

} // namespace


QString KeywordListQt::Description(const std::string & category, int index) {
	return QCoreApplication::translate(CONTEXT, HYGRION::KeywordList::Description(category.c_str(), index, nullptr));
}


QString KeywordListQt::QuantityDescription(const std::vector<KOR::Quantity> & quantities, int index) {
	// A description reworded without its catalogue entry no longer matches a translation and
	// appears in English.
	return QCoreApplication::translate(CONTEXT, quantities[static_cast<std::size_t>(index)].m_description.c_str());
}


QString KeywordListQt::MaterialDescription(const std::string & category, int index) {
	return QCoreApplication::translate(CONTEXT, MM::KeywordList::Description(category.c_str(), index, nullptr));
}


void KeywordListQt::DescriptionTexts() {
	translateCatalogue(PROJECT_CATALOGUE);
}


void KeywordListQt::QuantityDescriptionTexts() {
	translateCatalogue(QUANTITY_CATALOGUE);
}


void KeywordListQt::MaterialDescriptionTexts() {
	translateCatalogue(MATERIAL_CATALOGUE);
}
