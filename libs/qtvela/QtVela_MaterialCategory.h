#ifndef QtVela_MaterialCategoryH
#define QtVela_MaterialCategoryH

#include <QString>
#include <QStringList>

#include "QtVela_Export.h"

namespace QtVela {

/*! The category of a material of the material database, with its translated display name
	(translation context and disambiguation "MaterialCategory"). The material table shows a
	material's category through it, the material selection panel fills its category filter from
	getCategories(), and the material editor takes its category names from here.
*/
class QTVELA_EXPORT MaterialCategory {
public:
	/*! The thirteen categories 0 to 12 and MC_UNKNOWN (no category; also their number). The
		underlying type is fixed, so that any int read from a file may be held and checked.
	*/
	enum category_t : int {
		MC_COATING,				// "Coating"
		MC_PLASTER,				// "Plaster and mortar"
		MC_BRICK,				// "Building brick"
		MC_NATURAL_STONES,		// "Natural stones"
		MC_CONCRETE,			// "Concrete containing building materials"
		MC_INSULATIONS,			// "Insulation materials"
		MC_BUILDING_BOARDS,		// "Building boards"
		MC_TIMBER,				// "Timber"
		MC_NATURAL_MATERIALS,	// "Natural materials"
		MC_SOIL,				// "Soil"
		MC_CLADDING_SYSTEMS,	// "Cladding panels and ceramic tiles"
		MC_FOILS,				// "Foils and waterproofing products"
		MC_MISC,				// "Miscellaneous"
		MC_UNKNOWN				// "Unknown"
	};

	/*! Category MC_UNKNOWN. */
	MaterialCategory() = default;
	/*! Category 'c'; a value above MC_UNKNOWN, compared unsigned (so every negative value as
		well), becomes MC_UNKNOWN.
	*/
	MaterialCategory(category_t c);

	/*! The category held, 0 to 13. */
	category_t category() const { return m_category; }

	/*! The translated display name of 'c'; "Unknown" for every value outside 0 to 12. */
	static QString name(category_t c);
	/*! The first category 0 to 12 whose translated name equals 's' exactly (case-sensitive);
		-1 when none does ("Unknown" included).
	*/
	static int getIndex(const QString & s);
	/*! The translated names of the categories 0 to 12 in this order (list position equals
		category value).
	*/
	static QStringList getCategories();

private:
	category_t	m_category = MC_UNKNOWN;
};

} // namespace QtVela

#endif // QtVela_MaterialCategoryH
