#ifndef MM_IdentificationH
#define MM_IdentificationH

#include <atomic>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include <KOR_Color.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Path.h>

#include "MM_MaterialCategory.h"

namespace MM {

/*! The material databases a material can belong to, held as a 32-bit number and written as
	such. Files older than version 6 name the databases 1 to 22 by text; current files may
	hold any unsigned number.
*/
enum MaterialDBType : unsigned int {
	DBT_FIRST_PRE_V6	= 1,	///< first database named by files older than version 6
	DBT_LAST_PRE_V6		= 22	///< last database named by files older than version 6
};

/*! The palette of new identifications, in the TColor form 0x00BBGGRR. */
extern const int materialColors[5];

/*! What a material file says about what a material is: names and descriptions in several
	languages, producer, laboratory and sampling data, dates, flags, category, databases,
	colour and hatching, notes. The content of the "IDENTIFICATION" section.

	\code
	MM::MaterialIdentification ident;
	ident.read(sectionLines);                 // current format, line by line
	if (ident.m_flags & MM::MaterialIdentification::WATER_TIGHT) ...
	ident.write(out, 0, false);              // the section, stream failed on an error
	\endcode

	A copyable value type. Default construction picks the next colour of the palette
	(materialColors) through a process-wide atomic counter.
*/
class MaterialIdentification {
public:
	/*! Keywords of the section (keyword category "MaterialIdentification::Ident"). */
	enum Ident {
		ID_NAME,
		ID_PRODUCER,
		ID_PRODUCT_ID,
		ID_INVESTIGATOR,
		ID_LABORATORY,
		ID_DATE,
		ID_SAMPLING_DATE,
		ID_PRODUCTION_DATE,
		ID_SAMPLE_ID,
		ID_SAMPLING_METHOD,
		ID_COUNTRY,
		ID_COLOUR,
		ID_FLAGS,
		ID_USE_INSTEAD,
		ID_COPYRIGHT,
		ID_CATEGORY,
		ID_COMMENTS,
		ID_U_DIRECTION,
		ID_V_DIRECTION,
		ID_W_DIRECTION,
		ID_DBTYPE,
		ID_SIGNATURE_SOURCE,
		ID_QUALITY_FLAGS,
		ID_DATA_SHEET_SOURCE,
		ID_HATCHING,
		ID_AQUISITION_ID,
		ID_FROST_DAMAGE_CHECK,
		ID_DISPLAY_NAME,
		ID_SHORT_PRODUCT_DESCRIPTION,
		ID_SAMPLING_CONTEXT,
		ID_TESTED_VARIANT,
		ID_SAMPLE_PREPARATION,
		ID_SAMPLE_CONDITION,
		ID_PERFORMED_TESTS,
		ID_TEST_REPORT_ID,
		ID_USE_NOTES,
		ID_UPDATES,
		ID_IMAGE,
		ID_SIMULATION_INPUT_NOTES,
		ID_MANUFACTURER_NOTES,
		NUM_ID
	};

	/*! Material flags, bits (keyword category "MaterialIdentification::Flags"). */
	enum Flags {
		AIR									= 1,	///< material is air
		AIR_TIGHT							= 2,	///< no gas transport
		VAPOR_TIGHT							= 4,	///< no water vapour transport
		WATER_TIGHT							= 8,	///< no liquid water transport
		WOOD								= 16,	///< wood (timber)
		WOOD_BASED							= 32,	///< based on wood
		FOILS								= 64,	///< foil or vapour retarder
		LIQUID								= 128,	///< liquid under normal conditions
		LIQUID_TRANSPORT_REQUIRES_GRAVITY	= 256	///< liquid transport needs gravity and y-direction transport
	};

	/*! Flag words of files older than version 6 ("MaterialIdentification::FlagsPreV6"). */
	enum FlagsPreV6 {
		FPV6_AIR,
		FPV6_AIRTIGHT,
		FPV6_VAPORTIGHT,
		FPV6_WATERTIGHT,
		FPV6_WOOD,
		FPV6_WOODBASED,
		FPV6_ONLY_HYGROSCOPIC
	};

	/*! How the sample was made ("MaterialIdentification::SamplingMethods"); 0: not given. */
	enum SamplingMethods : unsigned int {
		S_NONE				= 0,
		S_CAST_CUT_PRODUCER	= 1,
		S_CAST_PRODUCER		= 2,
		S_CAST_CUT_KOR		= 3,
		S_CAST_KOR			= 4
	};

	/*! Hatching in construction drawings ("MaterialIdentification::HatchingType"). */
	enum HatchingType : int {
		HT_GROUND,
		HT_GRAVEL,
		HT_SAND,
		HT_CONCRETE_NOT_REINFORCED,
		HT_CONCRETE_REINFORCED,
		HT_MASONRY,
		HT_WOOD_TRANSVERSE_TO_FIBRE,
		HT_WOOD_LONGITUDINAL,
		HT_METAL,
		HT_MORTAR_PLASTER,
		HT_INSULATION,
		HT_SEALING_FOIL,
		HT_SEALANT,
		HT_NONE
	};

	/*! Cleared record with the next palette colour. */
	MaterialIdentification();

	/*! Empties all texts, the image path and the database list; sets sampling method, flags,
		USE_INSTEAD and quality flags to 0, hatching to HT_NONE, acquisition ID and frost damage
		check to -1 and the category to three INVALID slots. The colour stays.
	*/
	void clear();

	/*! Writes the section: a line feed, the head "[IDENTIFICATION]" at 'indent' blanks, the
		keyword lines (indent + 2 blanks, keyword padded to 24 characters, " = ", value) and an
		empty line. Empty fields are left out unless 'writeEmpty' is set; DATE, COLOUR and
		HATCHING are always written, SAMPLING_METHOD, FLAGS and QUALITY_FLAGS only when not 0.
		An empty date is first set to today ("%d.%m.%y").
		Does not throw: on a failure (a category or sampling method without keyword, a value
		holding a line break, a failing stream) it stops, passes the failure's text on as a
		message and marks the stream failed;
		the lines written so far stay in the stream.
	*/
	void write(std::ostream & out, unsigned int indent, bool writeEmpty) const;

	/*! Reads the lines of a current-format section (the text cut at line feeds) with
		readLine(). Fields that no line names keep their values. Throws KOR::Exception "Error
		reading material identification section!" ("[MaterialIdentification::read]") chained on
		the failing line's error.
	*/
	void read(const std::string & data);
	/*! As above, for the lines of the section. */
	void read(const std::vector<std::string> & lines);

	/*! Reads one line "KEYWORD = value" of the current format. Unknown keywords give a
		warning; a line without "=", an empty value or an unreadable value throw KOR::Exception.
	*/
	void readLine(const std::string & line);

	/*! Reads an identification section of a file older than version 6 with readLinePreV6(),
		then derives the hatching from the category. Throws KOR::Exception "Error reading basic
		parameters from string:\n-----\n%1\n-----\n" ("[Material::readASCIIPreV6Parameters]")
		chained on the failing line's error.
	*/
	void readPreV6(const std::string & data);
	/*! As above, for the lines of the section. */
	void readPreV6(const std::vector<std::string> & lines);

	/*! Reads one line of the format older than version 6 (keywords recognised by the words
		they contain).
	*/
	void readLinePreV6(const std::string & line);

	/*! Adds the bits of the flag keywords in the text (words separated by white space).
		Throws KOR::Exception "Invalid parameter value '%1' for keyword '%2'!" for a word that
		is no flag keyword; the bits of the words before it stay set.
	*/
	void setFlags(const std::string & value);

	/*! Replaces the flags by those of the flag words of files older than version 6; unknown
		words give messages and are skipped. Never throws for a bad word.
	*/
	void setFlagsPreV6(const std::string & value);

	/*! Binary form (no acquisition ID, descriptive texts 27 to 36, image or notes). */
	void writeBinary(std::ostream & out) const;
	/*! Reads nothing and changes nothing. */
	void readBinary(std::istream & in);

	/*! Replaces the set's content with the language IDs held by the multi-language fields. */
	void languages(std::set<std::string> & languageIds) const;

	/*! True for PRODUCTION_DATE and for any number outside the keyword indexes 0 to 39. */
	bool obsoleteKeys(int keywordIndex) const;

	KOR::MultiLanguageString	m_name;
	KOR::MultiLanguageString	m_producer;
	KOR::MultiLanguageString	m_productID;
	std::string					m_investigator;
	KOR::MultiLanguageString	m_laboratory;
	/*! Date of the data set; write() fills in today's date when it is empty. */
	mutable std::string			m_date;
	std::string					m_samplingDate;
	std::string					m_productionDate;
	std::string					m_sampleID;
	SamplingMethods				m_samplingMethod;
	std::string					m_country;
	KOR::Color					m_color;
	/*! Bit set of Flags. */
	unsigned int				m_flags;
	/*! ID of the material that replaces this one; 0: none. */
	int							m_useInstead;
	std::string					m_copyright;
	MaterialCategory			m_category;
	KOR::MultiLanguageString	m_comments;
	/*! The databases, in file order, duplicates kept. */
	std::vector<MaterialDBType>	m_dbTypes;
	std::string					m_uDirection;
	std::string					m_vDirection;
	std::string					m_wDirection;
	std::string					m_signatureSource;
	/*! Quality bits of the data set, written in hexadecimal. */
	unsigned int				m_qualityFlags;
	std::string					m_dataSheetSource;
	HatchingType				m_hatching;
	int							m_aquisitionID;
	/*! Frost damage check value; negative: not given. */
	int							m_frostDamageCheck;
	KOR::MultiLanguageString	m_displayName;
	KOR::MultiLanguageString	m_shortProductDescription;
	KOR::MultiLanguageString	m_samplingContext;
	KOR::MultiLanguageString	m_testedVariant;
	KOR::MultiLanguageString	m_samplePreparation;
	KOR::MultiLanguageString	m_sampleCondition;
	KOR::MultiLanguageString	m_performedTests;
	KOR::MultiLanguageString	m_testReportID;
	KOR::MultiLanguageString	m_useNotes;
	KOR::MultiLanguageString	m_updates;
	KOR::Path					m_image;
	KOR::MultiLanguageString	m_simulationInputNotes;
	KOR::MultiLanguageString	m_manufacturerNotes;

private:
	/*! Reads the lines of a section older than version 6; 'sectionText' is the section as the
		error message shows it.
	*/
	void readPreV6(const std::vector<std::string> & lines, const std::string & sectionText);

public:
	/*! Counts default constructions; picks the palette colour. */
	static std::atomic<unsigned int>	m_newColorIndex;
};

/*! True when every field but the acquisition ID is equal (multi-language texts by their
	combined text, the colour by its components, the category by its three IDs).
*/
bool operator==(const MaterialIdentification & a, const MaterialIdentification & b);
inline bool operator!=(const MaterialIdentification & a, const MaterialIdentification & b) { return !(a == b); }

/*! The hatching of the first ID of a category (HT_NONE for INVALID and unknown IDs). */
MaterialIdentification::HatchingType hatchingFromCategory(const MaterialCategory & category);

} // namespace MM

#endif // MM_IdentificationH
