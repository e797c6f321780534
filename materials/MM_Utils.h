#ifndef MM_UtilsH
#define MM_UtilsH

#include <exception>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Path.h>

#include "MM_Material.h"
#include "MM_MaterialDirection.h"

namespace KOR {
class LinearSpline;
}

/*! \file MM_Utils.h
	Line layout shared by every writer of a material file section, and the line splitting of
	its readers; the range checks of base parameters and the plausibility check of a whole
	material; the helpers of material databases (sorting, filtering, similarity, readiness,
	gas layers) and the names of materials of older databases.

	The writers pass the section's indentation plus two blanks as indentation text and a field
	width of 24, so that a keyword line reads: indentation, keyword padded to 24 characters,
	" = ", value, line feed; and a function block: indentation, "FUNCTION = " padded to 24
	characters, the function name, then the x and the y values on two lines indented by four
	more blanks.
*/

namespace MM {

/*! Writes the indentation text as given, the keyword left-aligned in a field of 'width'
	characters (a longer keyword is written in full) and " = ". Writes no line end: the caller
	adds value and line feed. Leaves the stream left-aligned.
*/
std::ostream & write_keyword(std::ostream & out, const std::string & indent, unsigned int width,
							 const std::string & keyword);

/*! Writes nothing for a spline without points (empty x or y table). Otherwise writes the indentation text,
	"FUNCTION = " left-aligned in a field of 'width' characters, the function name and a line
	feed, then the x values and the y values as KOR::LinearSpline::write() lays them out, each
	line indented by the length of the indentation text plus 4 blanks. Numbers use the stream's
	current precision and notation.
*/
void write_spline(std::ostream & out, const std::string & indent, unsigned int width,
				  const KOR::LinearSpline & spline, const std::string & name);

/*! The lines of a text cut at line feeds; a final line feed gives no extra empty line, an
	empty text no line at all. Carriage returns stay (the line readers trim them).
*/
std::vector<std::string> text_lines(const std::string & text);


// *** Function-group sections ***

/*! What differs between the readers of the function-group sections (read_section_lines()).
	Every section shares one grammar: "KEYWORD = value" lines, "FUNCTION = <name>" followed by a
	line of x values and a line of y values, and, in some groups, "MODEL = <id>" followed by a
	parameter line of a file older than version 6.
*/
struct SectionReadRules {
	/*! Function id of the errors and warnings. */
	const char *	funcId;
	/*! Keyword category of the group's function names (such as "ThermalStorage::Functions"). */
	const char *	functionCategory;
	/*! Line-list form: a FUNCTION line needs two further lines (else 'missingLinesError') and a
		MODEL line one (else "Error reading data for function '%1'."). Text form: missing lines
		count as empty texts.
	*/
	bool			listForm;
	/*! Error chained on a table that cannot be read: %1 the function name, %2 (when the text
		holds it) the text of the cause.
	*/
	const char *	tableError;
	/*! List form: the error for a FUNCTION line without two further lines; %1 the name. */
	const char *	missingLinesError;
	/*! Blank lines are skipped; otherwise they fail as lines without "=". */
	bool			skipEmptyLines;
};

/*! Receives the model identifier of a "MODEL" line and the parameter line after it. */
typedef std::function<void(const std::string & modelId, const std::string & parameterLine)> ModelLineHandler;

/*! Receives a keyword line that is neither FUNCTION nor MODEL; returns false when it does not
	know the keyword.
*/
typedef std::function<bool(const std::string & keyword, const std::string & value)> KeywordLineHandler;

/*! Reads the own lines of a function-group section (what remains after the model blocks were
	cut out) line by line:
	- a line is split at its first "=" into keyword and value, both trimmed of blanks, tabs and
	  carriage returns; a line without "=" throws "Expected keyword, got '%1'!", an empty value
	  "Missing value for keyword '%1'!";
	- "FUNCTION": the next two lines are read into functions[index] when the value is a keyword
	  of the function category, a failure chained with the rules' table error (also a value that
	  is no finite number: "Function values must be finite numbers!"); any other value
	  gives the warning "Unknown function type '<value>'." (level 3) and both lines are skipped;
	- "MODEL" with a handler: the value and the next line go to the handler;
	- any other keyword goes to 'keywordLine' (when given); one it does not know gives the
	  warning "Invalid or deprecated keyword '%1' in this section!" (level 3).
	Errors carry the rules' function id; the caller chains its own context on them.
*/
void read_section_lines(const std::vector<std::string> & lines, const SectionReadRules & rules,
						KOR::LinearSpline * functions, const ModelLineHandler & modelLine,
						const KeywordLineHandler & keywordLine);

/*! Writes a function of a group section with the indentation text: its table through
	write_spline() (width 24) when it has points; otherwise, with 'writeEmpty', the keyword
	line "FUNCTION = <name>" and two lines holding the indentation and "0".
*/
void write_section_function(std::ostream & out, const std::string & indent, const KOR::LinearSpline & function,
							const std::string & name, bool writeEmpty);

/*! Writes a line feed, 'indent' blanks, "[", the section keyword, then "]", "_V]" or "_W]" for
	the directions u, v and w, and a line feed. Another direction throws KOR::Exception "Invalid
	material transport direction type!" after "[" and the keyword were written.
*/
void write_direction_section_head(std::ostream & out, unsigned int indent, const std::string & keyword,
								  MaterialDirection direction);

/*! Reports the failure of a section writer: the error's text as an error message (function id,
	verbosity level), and the stream marked failed so that the file being written is not kept.
*/
void report_section_write_error(std::ostream & out, const std::exception & ex, const char * funcId, int level);

/*! Sets the stream's precision and restores the previous one when it goes. */
class PrecisionGuard {
public:
	PrecisionGuard(std::ostream & out, std::streamsize precision);
	~PrecisionGuard();
	PrecisionGuard(const PrecisionGuard &) = delete;
	PrecisionGuard & operator=(const PrecisionGuard &) = delete;
private:
	std::ostream &		m_out;
	std::streamsize		m_previous;
};

/*! Reads a table in the binary form of KOR::LinearSpline and makes it (a table without points
	stays empty). Throws KOR::Exception for a stream that ends early, a count larger than the
	data left, and tables of different lengths or with x values that do not increase
	("Invalid function table in input stream: %1", "[read_function_binary]"); the spline is then
	unchanged.
*/
void read_function_binary(std::istream & in, KOR::LinearSpline & spline);


/*! Replaces the table's points by x and y, made through KOR::LinearSpline::setValues() on a new
	table and keeping the extrapolation setting. When setValues() fails its error is thrown
	chained with 'context' under 'funcId' and the table is unchanged.
*/
void replace_table(KOR::LinearSpline & table, const std::vector<double> & x, const std::vector<double> & y,
				   const char * context, const char * funcId);


// *** Base-parameter range checks ***

/*! True when the storage base parameter 'para' of the material is given and lies in
	[minValue, maxValue] (base SI unit, bounds included). Otherwise writes a warning (level 3)
	under 'functionId' and returns false: "Parameter %1 missing for %2." (%1 the keyword, %2
	'usedFor'), "Parameter %1 (=%2) should be >= %3." or "Parameter %1 (=%2) should be <= %3.".
	Raises no error; may run on several threads (only thread 0 writes).
*/
bool checkStorageParameter(const Material * material, Material::ParaStorage para, const std::string & usedFor,
						   const char * const & functionId, double minValue, double maxValue);

/*! The same for the transport base parameter 'para' (keyword category "Material::ParaTransport"). */
bool checkTransportParameter(const Material * material, Material::ParaTransport para, const std::string & usedFor,
							 const char * const & functionId, double minValue, double maxValue);




// *** Plausibility check ***

/*! What a finding of the plausibility check is about: a function, base parameter, model block
	or identification flag. The numbers are part of the interface.
*/
enum FunctionParameterType : unsigned int {
	FPT_LAMBDA_THETA_L				= 0,	///< lambda(Theta_l)
	FPT_LAMBDA_THETA_ICE			= 1,	///< lambda(Theta_ice)
	FPT_LAMBDA_T					= 2,	///< lambda(T)
	FPT_U_T							= 3,	///< u(T)
	FPT_MOISTURE_STORAGE_RESERVED	= 4,	///< no item of its own (moisture storage set)
	FPT_THETA_L_PC					= 5,	///< Theta_l(pC)_de
	FPT_PC_THETA_L					= 6,	///< pC(Theta_l)_de
	FPT_RH_THETA_L					= 7,	///< reverse sorption isotherm RH(Theta_l)
	FPT_THETA_L_RH					= 8,	///< Theta_l(RH)
	FPT_MWU_T						= 9,	///< mwu(T)
	FPT_KL_THETA_L					= 10,	///< lgKl(Theta_l)
	FPT_DL_THETA_L					= 11,	///< lgDl(Theta_l)
	FPT_LIQUID_TRANSPORT			= 12,	///< liquid transport as a whole
	FPT_KV_THETA_L					= 13,	///< lgKv(Theta_l)
	FPT_VAPOR_TRANSPORT				= 14,	///< vapour transport as a whole
	FPT_KG_THETA_L					= 15,	///< Kg(Theta_l)
	FPT_THETA_EFF					= 16,
	FPT_THETA_POR					= 17,
	FPT_LAMBDA						= 18,
	FPT_KLEFF						= 19,
	FPT_DLEFF						= 20,
	FPT_AW							= 21,
	FPT_MEW							= 22,
	FPT_CE							= 23,
	FPT_RHO							= 24,
	FPT_KG							= 25,
	FPT_FREEZING_POINT				= 26,	///< the freezing point 273.15 K
	FPT_RESERVED					= 27,	///< no item of its own (no set)
	FPT_MODEL_GAUSS					= 28,
	FPT_MODEL_VAN_GENUCHTEN			= 29,
	FPT_MODEL_MOISTURE_STORAGE		= 30,	///< the moisture storage model block as such
	FPT_MOISTURE_STORAGE_SECTION	= 31,	///< the moisture storage section (function or model)
	FPT_FLAG_AIR					= 32,
	FPT_FLAG_VAPOR_TIGHT			= 33,
	FPT_FLAG_WATER_TIGHT			= 34,
	FPT_FLAG_AIR_TIGHT				= 35,
	FPT_FLAG_WATER_AND_VAPOR_TIGHT	= 36,
	NUM_FPT							= 37	///< no item
};

/*! One finding of checkMaterial(). Severity from the two flags: both false 0 (passed), only
	m_isWarning 1 (note), both 2 (warning, an error under m_modelOption), only m_isError 3 (error).
*/
struct ErrorOrWarning {
	/*! Kind of finding; the numbers are part of the interface (8, 10, 15 and 20 are unused). */
	enum ErrorType : unsigned int {
		FIRST_Y_VALUE				= 0,
		FIRST_X_VALUE				= 1,
		LAST_Y_VALUE				= 2,
		LAST_X_VALUE				= 3,
		Y_VALUE						= 4,
		INCONSISTENT_FUNCTION		= 5,
		NOT_MONOTONIC				= 6,
		UNFAVORABLE_STORAGE			= 7,
		INVALID_FUNCTION			= 9,
		UNSUPPORTED_MODEL			= 11,
		SEVERAL_MODELS				= 12,
		UNKNOWN_MODEL				= 13,
		FUNCTION_FROM_MODEL			= 14,
		PARAMETER_RELATION			= 16,
		MISSING_PARAMETER			= 17,
		INVALID_PARAMETER			= 18,
		MISSING_LIQUID_TRANSPORT	= 19,
		MISSING_AIR_TRANSPORT		= 21,
		MISSING_STORAGE				= 22,
		CONFLICTING_FUNCTIONS		= 23,
		NO_ERROR					= 24
	};

	/*! Model option under which a warning is an error. */
	enum ModelOption : unsigned int {
		ICE_FORMING_ON				= 0,
		STRICT_MONOTONY_CHECK_ON	= 1,
		AIR_TRANSPORT_ON			= 2,
		KIRCHHOFF_POTENTIAL_OFF		= 3,
		NO_MODEL_OPTION				= 4
	};

	ErrorOrWarning(bool isError = false, bool isWarning = false, ErrorType errorType = NO_ERROR,
				   FunctionParameterType item = NUM_FPT,
				   FunctionParameterType relatedItem = NUM_FPT, const std::string & message = std::string(),
				   ModelOption modelOption = NO_MODEL_OPTION) :
		m_isError(isError), m_isWarning(isWarning), m_errorType(errorType), m_item(item),
		m_relatedItem(relatedItem), m_modelOption(modelOption), m_message(message)
	{}

	/*! 0 passed, 1 note, 2 warning, 3 error. */
	int severity() const { return m_isError ? 3 - (m_isWarning ? 1 : 0) : (m_isWarning ? 1 : 0); }

	bool					m_isError;
	bool					m_isWarning;
	ErrorType				m_errorType;
	FunctionParameterType	m_item;
	FunctionParameterType	m_relatedItem;
	ModelOption				m_modelOption;
	/*! English text; empty for many findings. */
	std::string				m_message;
};

/*! The five function groups of a material, for sorting findings into sections. */
enum SectionTypes {
	SEC_THERMAL_STORAGE,
	SEC_THERMAL_TRANSPORT,
	SEC_MOISTURE_STORAGE,
	SEC_MOISTURE_TRANSPORT,
	SEC_AIR_TRANSPORT
};

/*! Which function group each FunctionParameterType belongs to (the sets are disjoint; 26, 27 and
	37 belong to none). Built before main() and never changed: safe from any thread.
*/
struct FunctParaSets {
	static const std::set<FunctionParameterType>	ThermalTransport;
	static const std::set<FunctionParameterType>	ThermalStorage;
	static const std::set<FunctionParameterType>	MoistureStorage;
	static const std::set<FunctionParameterType>	MoistureTransport;
	static const std::set<FunctionParameterType>	AirTransport;

	static bool isThermalTransport(FunctionParameterType type) { return ThermalTransport.count(type) != 0; }
	static bool isThermalStorage(FunctionParameterType type) { return ThermalStorage.count(type) != 0; }
	static bool isMoistureStorage(FunctionParameterType type) { return MoistureStorage.count(type) != 0; }
	static bool isMoistureTransport(FunctionParameterType type) { return MoistureTransport.count(type) != 0; }
	static bool isAirTransport(FunctionParameterType type) { return AirTransport.count(type) != 0; }
	/*! Membership in the set of the section; false for any other section value. */
	static bool isSectionType(SectionTypes section, FunctionParameterType type);
};

/*! The plausibility findings of a material as stored (before preparation; of the directional
	groups only u): a record for every problem and a passing record for every parameter,
	function, model or flag found in order. With 'thermalOnly' only the thermal base parameters
	and functions. THETA_EFF is range-checked once (a warning under "[checkMaterial]" when it is
	missing or below 1e-20). Raises no error; the material is not changed.
*/
std::vector<ErrorOrWarning> checkMaterial(const Material & material, bool thermalOnly);

/*! False when the findings hold an error (severity 3) about a thermal storage or thermal
	transport item.
*/
bool isThermalUsable(const std::vector<ErrorOrWarning> & findings);

/*! False when the findings hold an error about a thermal or moisture item (air transport
	findings do not count).
*/
bool isHygrothermalUsable(const std::vector<ErrorOrWarning> & findings);



// *** Material databases ***

/*! An entry of a material database list: the material file and its record. */
typedef std::pair<KOR::Path, Material> MaterialListEntry;

/*! Orders database entries by one of eight criteria; a strict weak ordering for std::sort.

	Text criteria compare without case in m_language (the name with fallback to the
	language-neutral text, laboratory and producer without); texts equal without case fall to
	the tie-break: by name (in "en"), and names by RHO and then the English name. Numbers that
	are NaN sort after all others. The category criterion orders by the category order, then by
	the packed category IDs, then by name.
*/
struct MaterialSorter {
	enum SortBy {
		SORT_BY_FILE		= 0,	///< path text, byte-wise; also every value outside 0 to 7
		SORT_BY_NAME		= 1,
		SORT_BY_CATEGORY	= 2,
		SORT_BY_LABORATORY	= 3,
		SORT_BY_PRODUCER	= 4,
		SORT_BY_RHO			= 5,	///< kg/m3
		SORT_BY_LAMBDA		= 6,	///< W/mK
		SORT_BY_MEW			= 7		///< in its own input/output unit
	};

	MaterialSorter(int sortBy = SORT_BY_FILE, const std::string & language = "en") :
		m_sortBy(sortBy), m_language(language)
	{}

	/*! True when a sorts before b. */
	bool operator()(const MaterialListEntry & a, const MaterialListEntry & b) const;

	int				m_sortBy;
	std::string		m_language;
};

/*! Accepts the entries of one database: every entry for type 1, else those whose material
	lists the type among its databases.
*/
struct MaterialFinderByDBType {
	explicit MaterialFinderByDBType(MaterialDBType dbType) : m_dbType(dbType) {}
	bool operator()(const MaterialListEntry & entry) const;
	MaterialDBType	m_dbType;
};

/*! Target values of the similarity search, in base SI units; a value <= -0.001 is not given. */
struct BaseParameter {
	double	m_rho		= -1;
	double	m_lambda	= -1;
	double	m_mew		= -1;
	double	m_aw		= -1;
	double	m_theta80	= -1;
	double	m_thetaPor	= -1;
	double	m_thetaEff	= -1;
};

/*! What the similarity measures compare (bits). */
enum UsedParameterForDistance {
	UPD_MOISTURE_STORAGE	= 1,	///< the moisture storage functions (material to material only)
	UPD_RHO					= 2,
	UPD_LAMBDA				= 4,
	UPD_MEW					= 8,
	UPD_AW					= 16,
	UPD_THETA_80			= 32,
	UPD_THETA_POR			= 64,	///< material to material: THETA_POR, else THETA_EFF
	UPD_THETA_EFF			= 128	///< material to material: as UPD_THETA_POR
};

/*! Mean relative deviation |v - t| / v of the material's selected parameters v (bits of
	UsedParameterForDistance in 'used') from the target values t; a parameter takes part when
	|v| > 1e-10 and its target is given. The largest finite double when nothing takes part;
	never NaN or infinite.
*/
double materialDistance(const Material & m, const BaseParameter & target, int used);

/*! Largest relative deviation between two materials (parameters and, with
	UPD_MOISTURE_STORAGE, the storage functions over 100 pressures from 1 Pa to 1e8 Pa). The
	largest finite double when they cannot be compared (not VESK-ready, storage prepared in
	one only, nothing compared, an error); never NaN or infinite.
*/
double materialDistance(const Material & a, const Material & b, UsedParameterForDistance used);

/*! RHO, LAMBDA, MEW, THETA_EFF and THETA_80 given and > 0, AW given, THETA_80 < THETA_EFF and,
	with 'requireCategory', a valid first category.
*/
bool isVESKReady(const Material & m, bool requireCategory);
/*! The capabilities hold heat transport. */
bool isRoomModelReady(const Material & m);
/*! The capabilities hold heat transport, and liquid transport (or the material is WATER_TIGHT)
	and vapour diffusion (or it is VAPOR_TIGHT).
*/
bool isHYGRIONReady(const Material & m);
/*! The capabilities hold heat, liquid and vapour transport. */
bool isHYGRIONCompleteReady(const Material & m);
/*! Not WATER_TIGHT, liquid transport prepared from lgKl (u direction); with 'checkMonotony' a
	table without falling interval.
*/
bool hasKl_Thetal(const Material & m, bool checkMonotony);
/*! The same for lgDl. */
bool hasDl_Thetal(const Material & m, bool checkMonotony);
/*! Not both WATER_TIGHT and VAPOR_TIGHT, and the storage prepared from Theta_l(RH). */
bool hasThetal_RH(const Material & m);

/*! Fill gas of a gas layer. */
enum GasType {
	GT_AIR		= 0,
	GT_ARGON	= 1,
	GT_KRYPTON	= 2,
	GT_XENON	= 3
};

/*! Effective thermal conductivity (W/mK) of a gas layer with natural convection: surface
	temperatures T1 and T2 (K), thickness (m), tilt angle (degrees; 0: by 'vertical') and the
	share of air mixed into the gas (0 to 1), by the Nusselt correlation of EN 673. No convection
	for a non-vertical layer with T1 > T2 or equal temperatures. Throws KOR::f_pow's error for
	a negative base.
*/
double lambdaGasConvective(GasType gas, double T1, double T2, double thickness, double angle, bool vertical,
						   double airShare);



// *** Names of materials of older databases ***

/*! A row of a translation table: the file name of a material in an old database and its
	current file name.
*/
struct OldMaterialName {
	const char *	oldName;
	const char *	currentName;
};

/*! The current name of the first row whose old name occurs in 'oldName' (compared without case,
	anywhere in the text, so a path works too); empty when no row matches or 'oldName' is empty.
*/
std::string currentNameFromTable(const std::vector<OldMaterialName> & table, const std::string & oldName);

/*! The current file name of a material of the version-5.6 database; empty when unknown. */
std::string currentNameFromH5_6Name(const std::string & oldName);
/*! The current file name of a material of the version-5.7 database; empty when unknown. */
std::string currentNameFromH5_7Name(const std::string & oldName);

} // namespace MM

#endif // MM_UtilsH
