#ifndef MTEOGUI_CountriesH
#define MTEOGUI_CountriesH

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

namespace MTEOGUI {

/*! The continents under which stations are filed; the names in the country table are given
	with each value.
*/
enum Continents : std::int32_t {
	C_Europe,			///< "Europe"
	C_Asia,				///< "Asia"
	C_Africa,			///< "Africa"
	C_SouthPacific,		///< "Southwest Pacific"
	C_SouthAmerica,		///< "South America"
	C_NorthAmerica,		///< "North and Central America"
	C_Antarctica,		///< "Antarctica"
	C_Somewhere			///< any other name, and the continent of an unknown country
};

/*! The continent of a name of the country table: the exact (case-sensitive) name of one of the
	seven continents, C_Somewhere for any other text.
*/
Continents continentType(const QString & name);

/*! The resource of the country table compiled into the library. */
extern const QString COUNTRY_TABLE_RESOURCE;
/*! The resource of the German country names beside the table: a JSON object with each key of
	the table and its country's German short name ("DEU": "Deutschland").
*/
extern const QString COUNTRY_NAMES_DE_RESOURCE;

/*! The full name of a country as the library's table gives it ("Germany", the long country name
	of a station) as the program shows it in the language 'langId': for "de" the country's German
	name ("Deutschland"); in any other language, and for a name that is not one of the table
	(a header's own text, also one that is German already), the name itself. The table, the long
	names of the stations and the folder names of the climate databases stay English: only the
	shown text changes. The tables are read once for the process; thread-safe.
*/
QString shownCountryName(const QString & countryLong, const QString & langId);

/*! The full name of the country of a station's header or of a database folder: a country code
	of the library's table (three capitals, as EPW files give it, "NLD") becomes the table's name
	("Netherlands"); any other text, and a code the table does not know, stays as it is. The
	table is read once for the process; thread-safe.
*/
QString longCountryName(const QString & countryText);

/*! One row of the country table. */
struct Country {
	/*! Empty names, no provinces, continent C_Somewhere. */
	Country();

	/*! Full country name ("Germany"). */
	QString						m_name;
	/*! Country code, the key of the row ("DEU"). */
	QString						m_code;
	/*! Continent of the country. */
	Continents					m_continent;
	/*! Province code (without country prefix, "BE") to full province name ("Berlin"). */
	std::map<QString, QString>	m_provinces;
};

/*! The table of countries and provinces that turns the codes of a station into names.

	The table is a JSON object (UTF-8): each key is a country code whose value is an object with
	"_name" (the full country name), "_continent" (a name of continentType()) and one key per
	province code holding the full province name. The library's table, COUNTRY_TABLE_RESOURCE,
	has the ISO 3166-1 alpha-3 codes with their English short names and the first-level ISO
	3166-2 subdivisions; two rows differ: "ATA" lists research stations by the code of the
	operating country, and "California" ("Climate Zones") has the one province "California"
	("CTZ 2016").

	Each construction reads and parses the whole table (about 100 KB): construct one table per
	operation and use it for all its stations. Lookups scan the rows linearly. Code comparisons
	are exact and case-sensitive.
*/
class Countries {
public:
	/*! Reads the library's table, COUNTRY_TABLE_RESOURCE. */
	Countries();
	/*! Reads the table from a file or resource. A table that cannot be opened, is no valid JSON
		or whose root is no object or an empty one gives an empty table; nothing is reported.
		A value that is no JSON object counts as an empty country, a name that is no JSON string
		as an empty text.
	*/
	explicit Countries(const QString & fileName);

	/*! The full name of the country; empty for an unknown code. */
	QString longCountry(const QString & countryCode) const;
	/*! The continent of the country; C_Somewhere for an unknown code. */
	Continents continent(const QString & countryCode) const;
	/*! The full name of the province of the country; empty when the country or the province is
		unknown (the province is looked up only in the row of the given country).
	*/
	QString longProvince(const QString & countryCode, const QString & provinceCode) const;

	/*! The rows in the sorted key order of the table. */
	std::vector<Country>	m_countries;

private:
	/*! The first row of the code, null when there is none. */
	const Country * find(const QString & countryCode) const;
};

} // namespace MTEOGUI

#endif // MTEOGUI_CountriesH
