#ifndef MM_MaterialH
#define MM_MaterialH

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include "MM_AirTransport.h"
#include "MM_Identification.h"
#include "MM_MaterialDirection.h"
#include "MM_MeasuredData.h"
#include "MM_MoistureStorage.h"
#include "MM_MoistureTransport.h"
#include "MM_ThermalStorage.h"
#include "MM_ThermalTransport.h"
#include "MM_VaporContactResistanceModel.h"

namespace MM {

/*! One building material: its identification, 36 base parameters, its function groups (thermal
	and moisture storage; moisture, thermal and air transport per material direction), measured
	data and the vapour contact resistance of its surface, together with the file it came from.

	Material files ("m6") hold a 16-byte head "H6MARLZ! 006.002", a line feed and sections such
	as "[IDENTIFICATION]" or "[MOISTURE_STORAGE]"; files older than version 6 hold the older
	section vocabulary without head. The file name carries the ID: "Brick_42.m6" has ID 42.

	\code
	MM::Material m;
	m.read(KOR::Path("materials/Brick_42.m6"));      // throws KOR::Exception with a message stack
	double rho = m.m_paraStorage[MM::Material::RHO].value;   // kg/m3
	m.write(KOR::Path("materials/Brick_42.m6"), false, false);  // all or nothing
	\endcode

	A copyable value type: copies share nothing. Reading, writing and preparation run on one
	thread per record; the const operations may run concurrently on a record nobody changes.
*/
class Material {
public:
	/*! Storage base parameters (keyword category "Material::ParaStorage"). */
	enum ParaStorage {
		RHO,				///< bulk density of dry material, kg/m3
		CE,					///< specific heat capacity of dry material, J/kgK
		THETA_POR,			///< open porosity, m3/m3
		THETA_EFF,			///< effective saturation, m3/m3
		THETA_CAP,			///< capillary saturation content, m3/m3
		THETA_LIM_HYG,		///< largest moisture content allowed, m3/m3
		THETA_80,			///< hygroscopic sorption value at 80 % RH, m3/m3
		NUM_PARA_STORAGE
	};

	/*! Transport base parameters (keyword category "Material::ParaTransport"); the members 7
		to 13 repeat 0 to 6 for direction v, 14 to 20 for direction w (index 7 * direction + k).
	*/
	enum ParaTransport {
		LAMBDA,				///< thermal conductivity (dry), W/mK
		AW,					///< water uptake coefficient, kg/m2s05
		MEW,				///< water vapour diffusion resistance factor, -
		SD,					///< diffusion-equivalent air layer thickness, m
		KLEFF,				///< liquid water conductivity at effective saturation, s
		DLEFF,				///< liquid water diffusivity at effective saturation, m2/s
		KG,					///< air permeability, s
		LAMBDA_V,
		AW_V,
		MEW_V,
		SD_V,
		KLEFF_V,
		DLEFF_V,
		KG_V,
		LAMBDA_W,
		AW_W,
		MEW_W,
		SD_W,
		KLEFF_W,
		DLEFF_W,
		KG_W,
		LAMBDA_DESIGN,		///< design value of the thermal conductivity, W/mK
		NUM_PARA_TRANSPORT
	};

	/*! Mechanical base parameters (keyword category "Material::ParaMechanical"). */
	enum ParaMechanical {
		ALPHA,				///< thermal expansion coefficient, mm/mK
		BETA_THETA_L,		///< hygric expansion coefficient, m3m/m3m
		BETA_THETA_L2,		///< fibre saturation point (wood), m3/m3
		ALPHA_V,
		BETA_THETA_L_V,
		ALPHA_W,
		BETA_THETA_L_W,
		NUM_PARA_MECHANICAL
	};

	/*! Capability bits, combined in an int. */
	enum Capability {
		CAP_HEAT_TRANSPORT		= 1,
		CAP_VAPOR_DIFFUSION		= 2,
		CAP_LIQUID_TRANSPORT	= 4,
		CAP_AIR_TRANSPORT		= 8
	};

	/*! A cleared record. */
	Material();
	virtual ~Material();
	Material(const Material &) = default;
	Material & operator=(const Material &) = default;

	/*! Empties the file name, the identification, all base parameters, function groups,
		measured data and vapour contact resistance; highest direction MD_NONE, ID 0, file
		version 0.0, no stored capability bits.
	*/
	void clear();

	/*! Prepares the record for calculation: thermal storage, moisture storage (which gets
		'withMoistureTransport'), THETA_80 derived from the storage function at 80 % RH and
		293.15 K when it is not given and the storage could be prepared, then the thermal, air
		and (with 'withMoistureTransport') moisture transport of every direction in use; finally
		stores the capability bits. Errors of the storage groups and of THETA_80 pass through;
		errors of a transport group are chained with "Error initializing material '%1'."
		("[Material::prepareCalculation]"). After an error the capability bits stay as they
		were; the groups prepared before stay prepared. After a successful preparation the
		groups' evaluations use constant-time table look-ups (buildLookups()); the preparation
		itself evaluates the tables as they are, so its results do not depend on them.
	*/
	void prepareCalculation(bool withMoistureTransport);

	/*! Makes the constant-time table look-ups of the storage and transport groups (every
		direction) from their current tables. Allocates: set-up only.
	*/
	void buildLookups();
	/*! Drops them: the groups' evaluations search the tables again. */
	void dropLookups();

	/*! The capability bits computed from the current data (not stored). */
	int getCapabilities() const;
	/*! The stored capability bits, or getCapabilities() when none are stored. Inline: the
		temperature limit of the heat and moisture balance asks for every element.
	*/
	int capabilities() const { return m_capabilities != -1 ? m_capabilities : getCapabilities(); }

	/*! A material has no binary content: does nothing. */
	void readBinary(std::istream & in);
	/*! A material has no binary content: does nothing. */
	void writeBinary(std::ostream & out) const;

	/*! Clears the record and reads a current ("H6MA" head) or pre-version-6 text file; stores
		the path as file name, the ID of the file name and the file version. A binary file ("H6MB")
		is refused. Throws KOR::Exception; the outermost message is "Error reading material from
		file '%1'." except for a file that cannot be opened ("Cannot open file: '%1'").
	*/
	void read(const KOR::Path & filename);
	/*! The same as read(). */
	void readXML(const KOR::Path & filename);
	/*! An older, stream-based form of read(). */
	void readOld(const KOR::Path & filename);

	/*! Splits the lines (file text without head) into sections and fills the record; does not
		clear it first. 'preV6' selects the section vocabulary of files older than version 6.
		Errors are chained with "Error reading material file '%1'." ("[Material::readASCII]").
		The lines are taken by value: a caller that needs them no more moves them in, so that a
		long line is not copied.
	*/
	void readASCII(std::vector<std::string> lines, bool preV6);
	/*! As above from a stream; the sections are handed on as text blocks. Lines end as the
		file reader ends them: at a line feed, a carriage return, or a pair of the two (CR LF,
		LF CR). Without file name errors are chained with "Error reading material '%1'." (the
		English name).
	*/
	void readASCII(std::istream & in, bool preV6);
	/*! Reads a material text (without head) held in a string with the stream form of
		readASCII(); does not clear the record and sets neither file name nor ID.
	*/
	void fromString(const std::string & text, bool preV6);

	/*! Writes the material to the path with its extension replaced by "m6" (or "m6b" with
		'binary', a file of the 16-byte head only) and stores that path as file name. The file
		is written all or nothing: on any failure (a section that cannot be written included)
		it throws "Couldn't write material file '%1'." ("[Material::write]") and an existing
		file keeps its bytes. 'writeEmpty' writes every keyword, also those without value.
	*/
	void write(const KOR::Path & filename, bool binary, bool writeEmpty) const;
	/*! write() as text file, then stores the given path as file name. */
	void writeXML(const KOR::Path & filename) const;
	/*! The bytes of the text file that write() writes: the head, then toString(0, writeEmpty).
		Throws as toString() does.
	*/
	std::string textFile(bool writeEmpty) const;
	/*! Writes all sections (no head). A section that cannot be written reports the error as
		message and marks the stream failed.
	*/
	void writeASCII(std::ostream & out, unsigned int indent, bool writeEmpty) const;
	/*! The text writeASCII() writes, numbers in the "C" locale. Throws "Error writing material
		'%1'." ("[Material::toString]") instead of returning a partial text.
	*/
	std::string toString(unsigned int indent, bool writeEmpty) const;

	/*! Parses every line with readASCIIParameterFromLine(). */
	void readASCIIParameters(const std::vector<std::string> & lines);
	/*! Parses every line of the text. */
	void readASCIIParameters(const std::string & data);
	/*! Parses one base-parameter line "KEYWORD = value unit" (also NAME and FLAGS, and the older
		keyword spellings with a warning). Throws KOR::Exception chained with "Error reading
		material base parameter section!" ("[Material::readASCIIParameterFromLine]").
	*/
	void readASCIIParameterFromLine(const std::string & line);
	/*! Writes the three base-parameter sections (storage, transport, mechanical) that hold a set
		parameter, or all three with 'writeEmpty'. Does not throw: a failure is reported as error
		message and marks the stream failed.
	*/
	void writeASCIIParameters(std::ostream & out, unsigned int indent, bool writeEmpty) const;

	/*! The material file last read or written; not part of the logical value. */
	mutable KOR::Path			m_filename;
	/*! Highest material direction with data: MD_U (isotropic), MD_V or MD_W; MD_NONE when cleared. */
	MaterialDirection			m_maxDirection;
	/*! Material ID, from the file name. */
	unsigned int				m_id;
	/*! Names, flags, category and the other identification data. */
	MaterialIdentification		m_identification;
	/*! Set when the stream-based reader met a binary material file. */
	bool						m_readFromBinary;
	/*! Storage base parameters, indexed by ParaStorage; set when the name is not empty. */
	KOR::Parameter				m_paraStorage[NUM_PARA_STORAGE];
	/*! Transport base parameters, indexed by ParaTransport. */
	KOR::Parameter				m_paraTransport[NUM_PARA_TRANSPORT];
	/*! Mechanical base parameters, indexed by ParaMechanical. */
	KOR::Parameter				m_paraMechanical[NUM_PARA_MECHANICAL];
	/*! Thermal storage functions. */
	ThermalStorage				m_thermalStorage;
	/*! Moisture storage functions. */
	MoistureStorage				m_moistureStorage;
	/*! Liquid and vapour transport per direction u, v, w. */
	MoistureTransport			m_moistureTransport[3];
	/*! Thermal conductivity per direction. */
	ThermalTransport			m_thermalTransport[3];
	/*! Air permeability per direction. */
	AirTransport				m_airTransport[3];
	/*! Measured data. */
	MeasuredData				m_measuredData;
	/*! Vapour contact resistance of the surface. */
	VaporContactResistanceModel	m_vaporContactResistance;
	/*! Version of the material file last read. */
	unsigned int				m_majorFileVersion;
	unsigned int				m_minorFileVersion;
	/*! Capability bits stored by the preparation; -1 when none are stored. */
	int							m_capabilities;

	/*! Consistency problems of a material are errors (true) or warnings (false). Set by the
		model initialisation before any parallel use.
	*/
	static std::atomic<bool>	m_useStrictConsistencyChecking;

private:
	/*! Fills the record from the sections in the current vocabulary and order (one entry per
		"Material::Sections" keyword; with 'preV6' section 0 holds an identification section of a
		file older than version 6); SectionData is a list of lines or a text block.
	*/
	template <typename SectionData>
	void readSections(std::vector<SectionData> & sections, bool preV6);
	/*! Throws KOR::Exception ("[Material::readASCII]") when a porosity or moisture content
		parameter that is set (THETA_POR, THETA_EFF, THETA_CAP, THETA_LIM_HYG, THETA_80,
		BETA_THETA_L2) lies outside 0 to 1 m3/m3, or THETA_EFF exceeds THETA_POR by more than
		the 1e-6 m3/m3 of a written value's rounding.
	*/
	void checkVolumeFractions() const;
	/*! True when the moisture, heat and air transport sections of the direction would write
		nothing (they hold no data).
	*/
	bool writesNothing(MaterialDirection direction) const;
	/*! Takes the ID from the file name and warns about a name without one. */
	void takeIdFromFilename(const KOR::Path & filename, const char * funcId);
	/*! The English name, the language-independent one when there is none, as a message quotes
		it (a long name cut, KOR_MessageText.h).
	*/
	std::string displayName() const;
};

} // namespace MM

#endif // MM_MaterialH
