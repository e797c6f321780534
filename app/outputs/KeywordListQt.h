#ifndef KeywordListQtH
#define KeywordListQtH

#include <cstddef>
#include <string>
#include <vector>

#include <QString>

namespace KOR {
	class Quantity;
}

/*! The descriptions of keyword-table entries and of output quantities in the user's language.

	The project data model (HYGRION::KeywordList), the material data (MM::KeywordList) and the
	quantity definitions (KOR::Quantity) keep English descriptions. Pages and dialogs show them
	only through the three accessors below, which look the text up and pass it through
	QCoreApplication::translate() in the fixed context "KeywordListQt": the translation of the
	installed translators, or the English text itself (read as UTF-8) when there is none.

	Since these texts live in the libraries, the class also holds three catalogues, tables of
	string literals marked with QT_TRANSLATE_NOOP under the same context, so that lupdate puts
	every description into the program's translation files:
	- PROJECT_CATALOGUE: every description of the project keyword table, category after category
	  in the table's order, within a category by index (a text shared by several entries appears
	  once per entry);
	- QUANTITY_CATALOGUE: the description of every built-in quantity definition of the
	  simulation model, in definition order, then the descriptions of the main program's
	  quantity list (":/quantities.txt") that the model's definitions do not have;
	- MATERIAL_CATALOGUE: every description of the material keyword table, built like the first.
	The catalogues are generated from the tables by scripts/make_keyword_catalogues.py
	(KeywordListQt_Catalogues.cpp); a test compares them with the tables, so that a changed
	table cannot go unnoticed.

	No state and no instances. GUI thread (the translators are the application's).
*/
class KeywordListQt {
public:
	KeywordListQt() = delete;

	/*! The translated description of entry 'index' of the project enumeration 'category'
		("SolverSettings::para_t", "Interface::type_t", ...). An entry without description gives
		its keyword, translated the same way. An unknown category or index throws the library's
		KOR::Exception "Cannot determine description for enumeration type '%1' and index '%2'."
		("[KeywordList::Description]") unchanged.
	*/
	static QString Description(const std::string & category, int index);

	/*! The translated description of the quantity at position 'index' of the list. The index
		must lie within the list (not checked). An empty description gives an empty text.
	*/
	static QString QuantityDescription(const std::vector<KOR::Quantity> & quantities, int index);

	/*! As Description() for the material enumerations (MM::KeywordList only). */
	static QString MaterialDescription(const std::string & category, int index);

	/*! The catalogues: each text passed once through translate() in the context
		"KeywordListQt", the results discarded. Never needed at run time; they exist so that
		the catalogue texts are referenced by code (see catalogue()).
	*/
	static void DescriptionTexts();
	static void QuantityDescriptionTexts();
	static void MaterialDescriptionTexts();

	/*! The three catalogues. */
	enum Catalogue {
		PROJECT_CATALOGUE,
		QUANTITY_CATALOGUE,
		MATERIAL_CATALOGUE
	};

	/*! The literals of one catalogue, in catalogue order (UTF-8, static lifetime). */
	struct CatalogueView {
		const char * const *	m_texts;
		std::size_t				m_count;
	};

	/*! The literals of a catalogue, for the catalogue functions and the tests. */
	static CatalogueView catalogue(Catalogue which);
};

#endif // KeywordListQtH
