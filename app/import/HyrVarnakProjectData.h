#ifndef HyrVarnakProjectDataH
#define HyrVarnakProjectDataH

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

/*! One material of the embedded database of a Varnak project. Texts are the English part of the
	file's multi-language values (HyrVarnakProjectImport::englishText()); numbers are as written,
	0 when missing or no finite number.
*/
struct HyrVarnakMaterial {
	std::uint32_t	id = 0;
	QString			name;
	QString			comment;
	QString			source;
	QString			producer;
	QString			productID;
	/*! Thermal conductivity. */
	double			lambda = 0;
	/*! Bulk density. */
	double			rho = 0;
	/*! Specific heat capacity (kept, not used by the import). */
	double			cT = 0;
	/*! Vapour diffusion resistance factor. */
	double			mu = 0;
	/*! Moisture content at 80 % relative humidity: the file's value divided by 1000, 0 unless
		the file's value is greater than 0.
	*/
	double			w80 = 0;
	/*! Saturation moisture content, divided by 1000 like 'w80'. */
	double			wsat = 0;
};

/*! One layer stack of the embedded database. Layer i is (thicknesses[i], materialIds[i]); the
	reader does not check that both lists have the same length.
*/
struct HyrVarnakConstructionType {
	std::uint32_t				id = 0;
	QString						name;
	/*! Layer thicknesses in m, in document order; 0 where missing or no number. */
	std::vector<double>			thicknesses;
	/*! Material id of each layer, in document order. */
	std::vector<std::uint32_t>	materialIds;
};

/*! One enclosing construction of the room, values as written in the file. */
struct HyrVarnakRoomConstruction {
	/*! Kinds of room constructions ("type"). */
	enum type_t {
		RT_OUTSIDE,				///< towards the outside (also every unknown text)
		RT_INSIDE,				///< "Inside"
		RT_FIXED_TEMPERATURE	///< "FixedTemperature": towards a space of fixed temperature
	};

	/*! Id of the construction type (layer stack). */
	std::uint32_t	constructionId = 0;
	/*! Id of the window; 0 means no window. */
	std::uint32_t	windowId = 0;
	/*! A type_t value. */
	int				type = RT_OUTSIDE;
	/*! Orientation in degrees. */
	double			orientation = 0;
	/*! Inclination in degrees (90 = vertical wall). */
	double			inclination = 90;
	/*! Opaque area in m2 ("AW"). */
	double			opaqueArea = 0;
	/*! Window area in m2 ("AF"). */
	double			windowArea = 0;
};

/*! What the Varnak reader takes from a room-model project: the project information, the room
	constructions in document order and the embedded database of construction types and
	materials, each by its id (a later record of an id replaces an earlier one).
*/
struct HyrVarnakProjectData {
	QString												projectName;
	QString												constructionID;
	QString												userName;
	QString												company;
	QString												location;
	QString												description;
	QString												disclaimerText;
	bool												moistureBalanceEnabled = false;
	std::map<std::uint32_t, HyrVarnakMaterial>			materials;
	std::map<std::uint32_t, HyrVarnakConstructionType>	constructionTypes;
	/*! The position in this list is the construction index of the selection and the import. */
	std::vector<HyrVarnakRoomConstruction>				roomConstructions;
};

#endif // HyrVarnakProjectDataH
