/*
 * Tests how KeywordListQt turns the library's UTF-8 descriptions of keywords, quantities and
 * materials into QStrings, and how Qt's translation replaces them under the context
 * "KeywordListQt". The first tests go through the lookup functions: without a translator, with
 * failing lookups, and with a translator that brackets each text. The later ones read the
 * catalogues, the literal lists that translations are made from, and compare them with the library
 * tables and with the German translation file. Installed translators are state of the whole
 * application, so a test that installs one removes it again before other lookups rely on the
 * source texts.
 */
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include <HM_Quantities.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_KeywordList_Table.h>
#include <MM_KeywordList.h>
#include <MM_KeywordList_Table.h>

#include "KeywordListQt.h"
#include "TestHelpers.h"

namespace {

/*! The literals of a catalogue. */
std::vector<std::string> catalogueTexts(KeywordListQt::Catalogue which) {
	const KeywordListQt::CatalogueView view = KeywordListQt::catalogue(which);
	// The array holds C strings. Copying them into std::string makes later comparisons go by
	// content and not by address.
	return std::vector<std::string>(view.m_texts, view.m_texts + view.m_count);
}

/*! Translates every text of the context "KeywordListQt" to "<" + text + ">". */
class BracketTranslator : public QTranslator {
public:
	QString translate(const char * context, const char * sourceText, const char * /*disambiguation*/,
					  int /*n*/) const override
	{
		// The context is compared by content, and a null context becomes an empty QByteArray that
		// does not match. An empty source text is left out, as it would otherwise come back as
		// "<>".
		if (QByteArray(context) == "KeywordListQt" && sourceText != nullptr && *sourceText != '\0')
			return "<" + QString::fromUtf8(sourceText) + ">";
		// A null string tells Qt that this translator has no text, so the lookup goes on to other
		// translators and finally to the source text.
		return QString();
	}
	// A QTranslator that has loaded no file counts as empty, and installTranslator() returns false
	// for an empty one.
	bool isEmpty() const override { return false; }
};

} // namespace


TEST(KeywordListQt, UntranslatedTextsComeBackUnchanged) {
	EXPECT_EQ(KeywordListQt::Description("SolverSettings::para_t", 3), "Relative tolerance");
	EXPECT_EQ(KeywordListQt::Description("SolverSettings::lesSolver_t", 3), "Sparse direct solver (KLU)");
	// UTF-8 from the library, the degree sign included
	const int upperLimit = HYGRION::KeywordList::Enumeration("Init::flag_t", "UseUpperTemperatureLimit");
	const QString withDegree = KeywordListQt::Description("Init::flag_t", upperLimit);
	// The literal is split before "C" because a hex escape takes in each hex digit that follows:
	// "\xB0C" would be read as a single value too large for a char.
	EXPECT_TRUE(withDegree.contains(QString::fromUtf8("100\xC2\xB0" "C"))) << withDegree.toStdString();
	EXPECT_EQ(withDegree, QString::fromUtf8(HYGRION::KeywordList::Description("Init::flag_t", upperLimit)));
	// an entry without description: its keyword
	EXPECT_EQ(KeywordListQt::Description("Assignment::location_t", 1), "Left");
	EXPECT_EQ(KeywordListQt::MaterialDescription("Foils::Param", 0), "sd-value");

	std::vector<KOR::Quantity> quantities;
	quantities.push_back(KOR::Quantity(KOR::Quantity::STATE, "T", "Temperature in \xC2\xB0" "C", KOR::Unit("C"),
									   KOR::Color()));
	quantities.push_back(KOR::Quantity(KOR::Quantity::STATE, "Empty", "", KOR::Unit("C"), KOR::Color()));
	EXPECT_EQ(KeywordListQt::QuantityDescription(quantities, 0), QString::fromUtf8("Temperature in \xC2\xB0" "C"));
	// Unlike an enumeration entry, a quantity without description does not fall back to its name,
	// here "Empty".
	EXPECT_EQ(KeywordListQt::QuantityDescription(quantities, 1), "");
}


TEST(KeywordListQt, LookupFailuresPassThrough) {
	EXPECT_EQ(test::messageOf([]() { KeywordListQt::Description("Nothing::such_t", 0); }),
			  "Cannot determine description for enumeration type 'Nothing::such_t' and index '0'.");
	EXPECT_EQ(test::messageOf([]() { KeywordListQt::Description("SolverSettings::para_t", 17); }),
			  "Cannot determine description for enumeration type 'SolverSettings::para_t' and index '17'.");
	// a project category is no material category
	EXPECT_EQ(test::messageOf([]() { KeywordListQt::MaterialDescription("SolverSettings::para_t", 3); }),
			  "Cannot determine description for enumeration type 'SolverSettings::para_t' and index '3'.");
}


TEST(KeywordListQt, InstalledTranslationsAreUsedUnderTheirContext) {
	BracketTranslator translator;
	ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
	// The brackets show that the text was looked up under the expected context; under another one
	// it would come back without them.
	EXPECT_EQ(KeywordListQt::Description("SolverSettings::para_t", 3), "<Relative tolerance>");
	EXPECT_EQ(KeywordListQt::Description("Assignment::location_t", 1), "<Left>");
	EXPECT_EQ(KeywordListQt::MaterialDescription("Foils::Param", 0), "<sd-value>");
	const std::vector<KOR::Quantity> quantities{ KOR::Quantity(KOR::Quantity::STATE, "T", "Temperature", KOR::Unit("C"),
																KOR::Color()) };
	EXPECT_EQ(KeywordListQt::QuantityDescription(quantities, 0), "<Temperature>");
	// the catalogues only run translate()
	KeywordListQt::DescriptionTexts();
	KeywordListQt::QuantityDescriptionTexts();
	KeywordListQt::MaterialDescriptionTexts();
	// The same lookup as above must give the source text again, so a translated result may not be
	// kept beyond the removal.
	QCoreApplication::removeTranslator(&translator);
	EXPECT_EQ(KeywordListQt::Description("SolverSettings::para_t", 3), "Relative tolerance");
}


TEST(KeywordListQt, CataloguesMirrorTheTables) {
	// every description of the project table, category after category, by index, through the
	// library's own lookup (when this fails, run scripts/make_keyword_catalogues.py)
	std::vector<std::string> project;
	for (int c = 0; c < HYGRION::KeywordTable::NUM_CATEGORIES; ++c) {
		const char * category = HYGRION::KeywordTable::ENUM_TYPES[c];
		for (int i = 0; i < HYGRION::KeywordList::Count(category); ++i) {
			bool none = false;
			// For an entry without description the lookup returns the keyword, such as "Left".
			// Only the flag tells this from a real description, and such keywords stay out of the
			// expected list.
			const char * text = HYGRION::KeywordList::Description(category, i, &none);
			if (!none)
				project.push_back(text);
		}
	}
	// Comparing whole vectors checks order, count and repeated texts, not just presence.
	EXPECT_EQ(catalogueTexts(KeywordListQt::PROJECT_CATALOGUE), project);

	std::vector<std::string> material;
	for (int c = 0; c < MM::KeywordTable::NUM_CATEGORIES; ++c) {
		const MM::KeywordTable::Category & cat = MM::KeywordTable::CATEGORIES[c];
		for (unsigned int r = 0; r < cat.m_count; ++r) {
			bool none = false;
			// The lookup takes the index stored in the row, which need not equal the row's
			// position r.
			const char * text = MM::KeywordList::Description(MM::ENUM_TYPES[c], cat.m_rows[r].m_index, &none);
			if (!none)
				material.push_back(text);
		}
	}
	EXPECT_EQ(catalogueTexts(KeywordListQt::MATERIAL_CATALOGUE), material);

	// the built-in quantity definitions in order, then those of the program's own list
	KOR::QuantityManager builtIn;
	builtIn.read(HYGRION_MODEL::BUILTIN_QUANTITIES);
	const std::vector<std::string> quantityTexts = catalogueTexts(KeywordListQt::QUANTITY_CATALOGUE);
	// The catalogue may be longer because the program's own texts follow. The assertion ends the
	// test early, since the loop below indexes quantityTexts up to the built-in count.
	ASSERT_GE(quantityTexts.size(), builtIn.size());
	for (unsigned int i = 0; i < builtIn.size(); ++i)
		EXPECT_EQ(quantityTexts[i], builtIn.quantity(i).m_description) << i;
	KOR::QuantityManager programList;
	programList.readFromFile(KOR::Path(std::string(HYGRION_SOURCE_DIR) + "/resources/quantities.txt"));
	for (const KOR::Quantity & q : programList.quantities()) {
		// Only presence counts here, so a description shared with a built-in quantity needs no
		// second entry.
		EXPECT_NE(std::find(quantityTexts.begin(), quantityTexts.end(), q.m_description), quantityTexts.end())
			<< q.m_name;
	}
}


TEST(KeywordListQt, GermanTranslationCoversEveryCatalogueText) {
	QTranslator german;
	// The name is given without suffix; load() tries ".qm" in the given directory.
	ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
	ASSERT_TRUE(QCoreApplication::installTranslator(&german));
	EXPECT_EQ(KeywordListQt::Description("SolverSettings::para_t", 3), "Relative Toleranz");
	EXPECT_EQ(KeywordListQt::MaterialDescription("Foils::Param", 0), "sd-Wert");
	const int upperLimit = HYGRION::KeywordList::Enumeration("Init::flag_t", "UseUpperTemperatureLimit");
	const QString withDegree = KeywordListQt::Description("Init::flag_t", upperLimit);
	EXPECT_TRUE(withDegree.contains(QString::fromUtf8("Temperaturgrenze von 100\xC2\xB0" "C"))) << withDegree.toStdString();
	const std::vector<KOR::Quantity> quantities{ KOR::Quantity(KOR::Quantity::STATE, "RH", "Relative humidity",
																KOR::Unit("%"), KOR::Color()) };
	EXPECT_EQ(KeywordListQt::QuantityDescription(quantities, 0), "Relative Luftfeuchte");
	QCoreApplication::removeTranslator(&german);

	// every catalogue text has a German text, and standard names and numbers of standards
	// come through unchanged
	const std::regex standard("(DIN( EN)?( ISO)? [0-9][0-9.-]*|ASHRAE 160|WTA [0-9.]+|ISO [0-9]+)");
	for (KeywordListQt::Catalogue which : { KeywordListQt::PROJECT_CATALOGUE, KeywordListQt::QUANTITY_CATALOGUE,
											KeywordListQt::MATERIAL_CATALOGUE }) {
		for (const std::string & text : catalogueTexts(which)) {
			// The translator is asked directly, which works though it is no longer installed.
			// QCoreApplication::translate() would fall back to the source text and so hide a
			// missing entry.
			const QString translation = german.translate("KeywordListQt", text.c_str());
			EXPECT_FALSE(translation.isEmpty()) << "no German text for '" << text << "'";
			const std::string translated = translation.toStdString();
			// Goes through each standard named in the source text; the default-constructed
			// iterator marks the end. Hyphens and dots belong to the number, so "DIN 4108-3" must
			// appear in the translation as a whole.
			for (std::sregex_iterator m(text.begin(), text.end(), standard), end; m != end; ++m)
				EXPECT_NE(translated.find(m->str()), std::string::npos) << text << " -> " << translated;
		}
	}
}
