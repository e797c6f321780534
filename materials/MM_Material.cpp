/*
 * Loads a material from sectioned keyword text, checks it, prepares it for calculation and writes
 * it back in the current format. Two paths, read over a list of lines and readOld over a stream,
 * look at the file head, split the text by section titles and meet in readSections, which fills
 * the parts of the material. Sections of files older than version 6 are first moved to the current
 * layout, so that one routine serves both. m_maxDirection, set while reading, decides how many
 * transport directions are prepared, counted for the capabilities and written. prepareCalculation
 * belongs after a completed read, because it works on the parameters and functions filled there.
 * Saving runs from write through textFile and toString to writeASCII.
 */
#include "MM_Material.h"

#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <KOR_ClassicLocale.h>
#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_MessageText.h>
#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>
#include <KOR_Unit.h>
#include <KOR_math.h>

#include "MM_KeywordList.h"
#include "MM_PassedOverLines.h"
#include "MM_Utils.h"

namespace MM {

// One switch shared by all materials; atomic, so that threads can read and set it without a data
// race.
std::atomic<bool> Material::m_useStrictConsistencyChecking(false);

namespace {

/*! The text with every line end made one line feed, paired as KOR::FileReader pairs them: a
	carriage return or a line feed ends a line, and one of the other kind directly behind it
	belongs to the same line end (CR LF and LF CR); two equal bytes never pair.
*/
std::string withLineFeeds(const std::string & text) {
	// Example: "a", CR, LF, LF, "b" becomes "a", LF, LF, "b". The CR takes the first LF with it,
	// while the second LF is a line end of its own and keeps the empty line.
	std::string out;
	out.reserve(text.size());
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (c != '\r' && c != '\n') {
			out += c;
			continue;
		}
		out += '\n';
		const char other = c == '\r' ? '\n' : '\r';
		// The bound is tested first, so a line end in the last byte of the text does not look
		// beyond it.
		if (i + 1 < text.size() && text[i + 1] == other)
			++i;
	}
	return out;
}

// Category names in the keyword list. An index in the two section categories is a section number,
// and an index in the three parameter categories is the position in the matching parameter array,
// so the enumerations and the keyword table must keep the same order.
const char * const SECTION_KEYWORDS = "Material::Sections";
const char * const SECTION_KEYWORDS_PRE_V6 = "Material::SectionsPreV6";
const char * const PARA_STORAGE_KEYWORDS = "Material::ParaStorage";
const char * const PARA_TRANSPORT_KEYWORDS = "Material::ParaTransport";
const char * const PARA_MECHANICAL_KEYWORDS = "Material::ParaMechanical";

const char * const READ_FUNC_ID = "[Material::read]";
const char * const READ_OLD_FUNC_ID = "[Material::readOld]";
const char * const READ_ASCII_FUNC_ID = "[Material::readASCII]";
const char * const WRITE_FUNC_ID = "[Material::write]";
const char * const PARAMETER_LINE_FUNC_ID = "[Material::readASCIIParameterFromLine]";

/*! The file as the reader's messages name it: "Material file '<path>'". */
std::string materialFileText(const KOR::Path & file) {
	return KOR::FormatString("Material file '%1'").arg(file).str();
}

/*! The sections of the current format, in the order of "Material::Sections". */
enum Section {
	// The values index both the titles from sectionTitles and the vector of section contents. A
	// new section needs its keyword at the same position in the table, and NUM_SEC has to stay
	// last because it serves as the count.
	FSEC_IDENTIFICATION,
	FSEC_STORAGE_BASE_PARAMETERS,
	FSEC_TRANSPORT_BASE_PARAMETERS,
	FSEC_MECHANICAL_BASE_PARAMETERS,
	FSEC_THERMAL_STORAGE,
	FSEC_MOISTURE_STORAGE,
	FSEC_MOISTURE_TRANSPORT,
	FSEC_HEAT_TRANSPORT,
	FSEC_AIR_TRANSPORT,
	FSEC_MOISTURE_TRANSPORT_V,
	FSEC_HEAT_TRANSPORT_V,
	FSEC_AIR_TRANSPORT_V,
	FSEC_MOISTURE_TRANSPORT_W,
	FSEC_HEAT_TRANSPORT_W,
	FSEC_AIR_TRANSPORT_W,
	FSEC_MEASURED_DATA,
	FSEC_VAPOR_CONTACT_RESISTANCE,
	NUM_SEC
};

/*! The sections of files older than version 6, in the order of "Material::SectionsPreV6". */
enum SectionPreV6 {
	// These values index the old sections only until currentSections has moved the contents;
	// readSections works with the Section values alone.
	FSEC_V5_MATERIAL,
	FSEC_V5_IDENTIFICATION,
	FSEC_V5_GENERAL,
	FSEC_V5_MRC,
	FSEC_V5_MOISTTRANS,
	FSEC_V5_HEATTRANS,
	FSEC_V5_AIRTRANS,
	FSEC_V5_PARAMETER,
	FSEC_V5_PCMMATERIAL,
	NUM_SEC_V5
};

/*! The file heads: magic words and the version written. */
const char * const MAGIC_TEXT = "H6MA";
const char * const MAGIC_BINARY = "H6MB";
const char * const MAGIC_SECOND = "RLZ!";
/*! Version 6.2 as major * 256 + minor (text head). */
const unsigned int FILE_VERSION = 0x0602;
/*! Version word of the binary head: major in the low byte, minor in the next. */
const std::uint32_t BINARY_VERSION_WORD = 0x0206;

/*! The section keywords of the current format, or of files older than version 6. */
std::vector<std::string> sectionTitles(bool preV6) {
	// The position of a title in the result is its enumeration value, which is what lets the split
	// sections be addressed by FSEC_ constants afterwards.
	const char * const category = preV6 ? SECTION_KEYWORDS_PRE_V6 : SECTION_KEYWORDS;
	const int count = preV6 ? static_cast<int>(NUM_SEC_V5) : static_cast<int>(NUM_SEC);
	std::vector<std::string> titles;
	for (int i = 0; i < count; ++i)
		titles.push_back(KeywordList::Keyword(category, i));
	return titles;
}

/*! The sections of the current format filled from those of a file older than version 6;
	section 0 holds the old identification section.
*/
template <typename SectionData>
std::vector<SectionData> currentSections(std::vector<SectionData> & old) {
	// A filled general section replaces the old parameter section as a whole; the two are not
	// merged. With an empty general section the parameter section is kept.
	if (!old[FSEC_V5_GENERAL].empty())
		old[FSEC_V5_PARAMETER] = old[FSEC_V5_GENERAL];
	// Sections without an old counterpart, such as those for v and w, stay empty. All old base
	// parameters land in the storage section, whatever their category; this works because
	// readSections joins the three parameter sections and the category is then found by the
	// keyword.
	std::vector<SectionData> sections(NUM_SEC);
	sections[FSEC_IDENTIFICATION] = old[FSEC_V5_IDENTIFICATION];
	sections[FSEC_STORAGE_BASE_PARAMETERS] = old[FSEC_V5_PARAMETER];
	sections[FSEC_THERMAL_STORAGE] = old[FSEC_V5_PCMMATERIAL];
	sections[FSEC_MOISTURE_STORAGE] = old[FSEC_V5_MRC];
	sections[FSEC_MOISTURE_TRANSPORT] = old[FSEC_V5_MOISTTRANS];
	sections[FSEC_HEAT_TRANSPORT] = old[FSEC_V5_HEATTRANS];
	sections[FSEC_AIR_TRANSPORT] = old[FSEC_V5_AIRTRANS];
	return sections;
}

// The two overloads let the readSections template join sections in either form, a list of lines or
// one string.
void append(std::vector<std::string> & lines, const std::vector<std::string> & more) {
	lines.insert(lines.end(), more.begin(), more.end());
}

void append(std::string & text, const std::string & more) {
	text += more;
}

/*! The head of a text file: magic words and version words, 16 bytes. */
std::string textHead() {
	// The version is spread over two words by toASCIIEncoding. Four bytes of each follow the two
	// magic words of four bytes, which gives the 16 bytes that the readers expect. The words are
	// copied in the byte order of the machine, and decodeVersion copies them back in the same way.
	unsigned int first = 0, second = 0;
	toASCIIEncoding(FILE_VERSION, first, second);
	std::string head = std::string(MAGIC_TEXT) + MAGIC_SECOND;
	head.append(reinterpret_cast<const char *>(&first), 4);
	head.append(reinterpret_cast<const char *>(&second), 4);
	return head;
}

/*! The file version of the version words of a text file head (bytes 8 to 15). */
void decodeVersion(const unsigned char * bytes, unsigned int & major, unsigned int & minor) {
	// Copied with memcpy because the bytes come from a character buffer that need not be aligned
	// for a 32-bit access.
	std::uint32_t first = 0, second = 0;
	std::memcpy(&first, bytes, 4);
	std::memcpy(&second, bytes + 4, 4);
	const unsigned int version = fromASCIIEncoding(first, second);
	// Reverses major * 256 + minor: 0x0602 is 1538, and 1538 / 256 gives 6 with remainder 2, so
	// version 6.2.
	major = version / 256;
	minor = version % 256;
}

} // namespace


Material::Material() {
	// Construction and reuse go through the same reset, so a member added to the class needs its
	// start value in clear() only.
	clear();
}


Material::~Material() {
}


// Brings the object back to the state without a material. read and readOld call it before they
// fill anything, so that data of an earlier file cannot mix with the new one; a new data member
// has to be reset here for this to hold.
void Material::clear() {
	m_filename.clear();
	m_maxDirection = MD_NONE;
	m_id = 0;
	m_identification.clear();
	m_readFromBinary = false;
	for (KOR::Parameter & p : m_paraStorage)
		p.clear();
	for (KOR::Parameter & p : m_paraTransport)
		p.clear();
	for (KOR::Parameter & p : m_paraMechanical)
		p.clear();
	m_thermalStorage.clear();
	m_moistureStorage.clear();
	for (int d = 0; d < 3; ++d) {
		m_moistureTransport[d].clear();
		m_thermalTransport[d].clear();
		m_airTransport[d].clear();
	}
	m_measuredData.clear();
	m_vaporContactResistance.clear();
	m_majorFileVersion = 0;
	m_minorFileVersion = 0;
	// Stays -1 until prepareCalculation stores the flags, which getCapabilities builds up from 0.
	m_capabilities = -1;
}


// Derives the flags afresh from the models and the identification flags, without looking at
// m_capabilities. A transport counts only if each direction in use has a model: with
// m_maxDirection at MD_V and a heat model for u alone, CAP_HEAT_TRANSPORT is not set.
int Material::getCapabilities() const {
	const unsigned int flags = m_identification.m_flags;
	int directions = 0;
	// The directions build on one another: MD_V stands for u and v, MD_W for u, v and w.
	switch (m_maxDirection) {
		case MD_U: directions = 1; break;
		case MD_V: directions = 2; break;
		case MD_W: directions = 3; break;
		default: directions = 0;
	}
	// true when the condition holds for every direction in use (and when none is in use)
	auto everyDirection = [directions](auto condition) {
		for (int d = 0; d < directions; ++d) {
			if (!condition(d))
				return false;
		}
		return true;
	};

	int caps = 0;
	if (everyDirection([this](int d) { return m_thermalTransport[d].m_lambdaModel != ThermalTransport::LM_NONE; }))
		caps |= CAP_HEAT_TRANSPORT;
	// The AIR_TIGHT flag outweighs the data: the capability is withheld even where air transport
	// models are present.
	if (!(flags & MaterialIdentification::AIR_TIGHT) &&
		everyDirection([this](int d) { return m_airTransport[d].m_kgModel != AirTransport::KM_NONE; }))
	{
		caps |= CAP_AIR_TRANSPORT;
	}
	// Without a moisture storage function neither liquid transport nor vapor diffusion is offered.
	// Air is the exception and goes on to the checks below, of which the first excludes it again,
	// so that vapor diffusion is the one moisture transport it can get.
	if (m_moistureStorage.m_storageType == MoistureStorage::ST_NONE && !(flags & MaterialIdentification::AIR))
		return caps;
	if (!(flags & (MaterialIdentification::AIR | MaterialIdentification::WATER_TIGHT)) &&
		everyDirection([this](int d) {
			return m_moistureTransport[d].m_liquidFunctionType != MoistureTransport::LFT_NONE;
		}))
	{
		caps |= CAP_LIQUID_TRANSPORT;
	}
	if (!(flags & MaterialIdentification::VAPOR_TIGHT) &&
		everyDirection([this](int d) {
			return m_moistureTransport[d].m_vaporFunctionType != MoistureTransport::VFT_NONE;
		}))
	{
		caps |= CAP_VAPOR_DIFFUSION;
	}
	return caps;
}


// Prepares the storage functions, fills in a missing THETA_80, prepares the directions in use and
// finishes with capabilities and lookups. With withMoistureTransport false the moisture transport
// functions are left unprepared, while heat and air transport are still handled.
void Material::prepareCalculation(bool withMoistureTransport) {
	const char * const FUNC_ID = "[Material::prepareCalculation]";
	const std::string name = KOR::message_text(m_identification.m_name.string(KOR::MultiLanguageString::m_language, "en"));
	KOR::KOR_Message(KOR::FormatString("Preparing material '%1' ID: %2 for calculation.\n").arg(name).arg(m_id),
					 KOR::MSG_PROGRESS, FUNC_ID, 2);
	KOR::MessageIndentor indentor;

	// Storage comes before transport, and the moisture storage must be prepared before Thetal_pl
	// is evaluated on it below.
	m_thermalStorage.prepareCalculation(this);
	m_moistureStorage.prepareCalculation(this, withMoistureTransport);

	// the hygroscopic sorption value at 80 % RH and 20 C, when the file does not give it
	KOR::Parameter & theta80 = m_paraStorage[THETA_80];
	// An empty name marks a parameter that was not given, so a value from the file is kept. Once
	// set here the parameter has a name: a second call leaves it alone, and writeASCIIParameters
	// writes it like one that was read.
	if (theta80.name.empty() && m_moistureStorage.m_storageType != MoistureStorage::ST_NONE) {
		// Kelvin's equation turns the relative humidity into a liquid pressure. With a water
		// density near 1000 kg/m3, a vapor gas constant near 462 J/kgK and 293.15 K, ln(0.8) =
		// -0.223 gives about -3.0e7 Pa.
		const double pl = KOR::f_log(0.8) * KOR::RHO_W * KOR::R_VAPOR * KOR::T_DEFAULT;
		const double value = m_moistureStorage.Thetal_pl(pl, KOR::T_DEFAULT);
		theta80.set(KeywordList::Keyword(PARA_STORAGE_KEYWORDS, THETA_80), value, KOR::Unit("m3/m3"));
	}

	// The parts do not know which material they belong to in their messages, so errors raised in
	// here are wrapped with its name.
	try {
		m_thermalTransport[MD_U].prepareCalculation(this, MD_U);
		m_airTransport[MD_U].prepareCalculation(this, MD_U);
		if (withMoistureTransport)
			m_moistureTransport[MD_U].prepareCalculation(this, MD_U);
		// MD_U was handled above for all materials. The v and w parts are touched only when
		// m_maxDirection includes them, and MD_W brings in both.
		if (m_maxDirection == MD_V) {
			m_thermalTransport[MD_V].prepareCalculation(this, MD_V);
			m_airTransport[MD_V].prepareCalculation(this, MD_V);
			if (withMoistureTransport)
				m_moistureTransport[MD_V].prepareCalculation(this, MD_V);
		}
		else if (m_maxDirection == MD_W) {
			m_thermalTransport[MD_V].prepareCalculation(this, MD_V);
			m_thermalTransport[MD_W].prepareCalculation(this, MD_W);
			m_airTransport[MD_V].prepareCalculation(this, MD_V);
			m_airTransport[MD_W].prepareCalculation(this, MD_W);
			if (withMoistureTransport) {
				m_moistureTransport[MD_V].prepareCalculation(this, MD_V);
				m_moistureTransport[MD_W].prepareCalculation(this, MD_W);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error initializing material '%1'.").arg(name), FUNC_ID);
	}
	// Both steps follow the preparation of all parts in use; an exception above leaves
	// m_capabilities and the lookups as they were.
	m_capabilities = getCapabilities();
	buildLookups();
}


// Covers all three directions whatever m_maxDirection says, and the same parts as dropLookups. A
// part added to one of the two methods belongs in the other as well.
void Material::buildLookups() {
	m_thermalStorage.buildLookups();
	m_moistureStorage.buildLookups();
	for (int d = 0; d < 3; ++d) {
		m_moistureTransport[d].buildLookups();
		m_thermalTransport[d].buildLookups();
		m_airTransport[d].buildLookups();
	}
}


void Material::dropLookups() {
	m_thermalStorage.dropLookups();
	m_moistureStorage.dropLookups();
	for (int d = 0; d < 3; ++d) {
		m_moistureTransport[d].dropLookups();
		m_thermalTransport[d].dropLookups();
		m_airTransport[d].dropLookups();
	}
}


void Material::readBinary(std::istream & /*in*/) {
}


void Material::writeBinary(std::ostream & /*out*/) const {
}


// *** Reading ***

void Material::read(const KOR::Path & filename) {
	// The progress message shows the bare file name, or the path as given when it is not valid.
	KOR::KOR_Message(KOR::FormatString("Reading material file '%1'.\n")
					 .arg(filename.isValid() ? filename.filename() : filename), KOR::MSG_PROGRESS, READ_FUNC_ID, 1);
	KOR::MessageIndentor indentor;
	// The old content is gone from here on. If a later step throws, the object holds neither the
	// former material nor a complete new one.
	clear();

	// (a missing file is reported by the reader)
	if (filename.exists())
		KOR::check_input_file(filename, KOR::MAX_PROJECT_FILE_BYTES, "Material file", READ_FUNC_ID);
	KOR::FileReader reader(filename, 4096);
	if (!reader.valid())
		throw KOR::Exception(KOR::FormatString("Cannot open file: '%1'").arg(filename), READ_FUNC_ID);
	// Set before the text is parsed, because the error messages of readASCII and of the handler
	// below name the file through m_filename. The ID has to follow clear(), which resets it to 0.
	m_filename = filename;
	takeIdFromFilename(filename, READ_FUNC_ID);

	try {
		// 16 bytes cover the whole text head: two magic words and two version words of four bytes
		// each.
		std::vector<unsigned char> head = reader.firstBytes(16);
		// a byte-order mark in front of the head (written by some editors) is skipped
		unsigned int textStart = 0;
		if (KOR::starts_with_utf8_bom(std::string(head.begin(), head.begin() + 3))) {
			textStart = 3;
			// Reading 19 bytes and dropping the mark leaves the 16 head bytes at the same offsets
			// as in a file without it. The skipped length is kept in textStart, since the second
			// reading counts from the start of the file.
			head = reader.firstBytes(19);
			head.erase(head.begin(), head.begin() + 3);
		}
		const std::string magic(head.begin(), head.begin() + 4);
		bool preV6 = false;
		// A binary head is recognised but refused; this method goes on with text files only.
		if (magic == MAGIC_BINARY) {
			throw KOR::Exception(KOR::FormatString("Cannot open file: '%1'").arg(filename), READ_FUNC_ID);
		}
		else if (magic == MAGIC_TEXT) {
			if (std::string(head.begin() + 4, head.begin() + 8) != MAGIC_SECOND)
				throw KOR::Exception("Wrong second magic number in V6 - ASCII material file!", READ_FUNC_ID);
			decodeVersion(head.data() + 8, m_majorFileVersion, m_minorFileVersion);
			textStart += 16;
		}
		else {
			// A file without a known magic word counts as version 5.6. It has no head to skip, so
			// textStart stays at 0, or at 3 behind a byte-order mark, and its first line is kept.
			m_majorFileVersion = 5;
			m_minorFileVersion = 6;
			preV6 = true;
		}

		try {
			// textStart is now 0 or 3 for old files and 16 or 19 for files with a head.
			reader.readFirst(0, textStart, nullptr);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error opening material file (again) in ASCII mode.", READ_FUNC_ID);
		}
		std::vector<std::string> & lines = reader.m_lines;
		// names, comments and keywords in UTF-8, or else in the 8-bit text of older files of the
		// suite; the first line read is the rest of the head's line, or the file's first line
		KOR::TextLineDecoder text(filename.str(), KOR::EBE_ISO_8859_15_WINDOWS_1252);
		// The decoder counts lines from 1. The whole text is decoded before it is split, so that
		// keywords and names are compared and stored in one encoding.
		for (std::size_t i = 0; i < lines.size(); ++i)
			text.takeOrThrow(lines[i], i + 1, READ_FUNC_ID);

		if (preV6) {
			// leading empty lines and ";" comments; then an enclosing "[MATERIAL]" head is dropped
			std::size_t first = 0;
			// Example: a ";" comment, an empty line, "[MATERIAL]" and a section title give first =
			// 2. The "[MATERIAL]" line raises it to 3, and the erase leaves the section title as
			// first line.
			for (; first < lines.size(); ++first) {
				const std::string line = KOR::trim_copy(lines[first], " \t\r");
				if (!line.empty() && line[0] != ';')
					break;
			}
			// Nothing but empty lines and comments was found, so there is no material in the file.
			if (first == lines.size())
				throw KOR::Exception("Bad header in material file.", READ_FUNC_ID);
			if (lines[first].find("[MATERIAL]") != std::string::npos)
				++first;
			lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
		}
		// The lines are moved out of the reader and must not be used after this call. The encoding
		// warning comes last, so that a file which fails to parse gives its error alone.
		readASCII(std::move(lines), preV6);
		if (text.firstEightBitLine() != 0)
			text.warn(materialFileText(filename), READ_FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading material from file '%1'.").arg(m_filename),
							 READ_FUNC_ID);
	}
}


// Takes the same formats as read(), to which it hands the file unchanged.
void Material::readXML(const KOR::Path & filename) {
	read(filename);
}


// The stream-based way to the same content as read(): the file is opened once in binary mode for
// the head and a second time as text for the sections.
void Material::readOld(const KOR::Path & filename) {
	if (!filename.isFile())
		throw KOR::Exception(KOR::FormatString("Cannot open file: '%1'").arg(filename), READ_OLD_FUNC_ID);
	KOR::KOR_Message(KOR::FormatString("Reading material file '%1'.\n").arg(filename.filename()),
					 KOR::MSG_PROGRESS, READ_FUNC_ID, 1);
	KOR::MessageIndentor indentor;
	clear();

	std::ifstream in;
	if (!KOR::open_ifstream(in, filename, std::ios_base::in | std::ios_base::binary))
		throw KOR::Exception(KOR::FormatString("Cannot open file: '%1'").arg(filename), READ_OLD_FUNC_ID);
	m_filename = filename;
	takeIdFromFilename(filename, READ_FUNC_ID);

	try {
		char head[16] = {};
		KOR::skip_utf8_bom(in);
		// A file shorter than 16 bytes makes this read fail, yet gcount() still tells how many
		// bytes arrived. With fewer than 4 the magic word is left empty, and the file is taken as
		// one older than version 6.
		in.read(head, sizeof(head));
		const std::streamsize headBytes = in.gcount();
		const std::string magic(head, headBytes >= 4 ? 4 : 0);
		bool preV6 = true;
		if (magic == MAGIC_BINARY) {
			m_readFromBinary = true;
		}
		else if (magic == MAGIC_TEXT) {
			if (headBytes < 16 || std::string(head + 4, 4) != MAGIC_SECOND)
				throw KOR::Exception("Wrong second magic number in V6 - ASCII material file!", READ_FUNC_ID);
			decodeVersion(reinterpret_cast<const unsigned char *>(head + 8), m_majorFileVersion, m_minorFileVersion);
			preV6 = false;
		}
		if (preV6) {
			m_majorFileVersion = 5;
			m_minorFileVersion = 6;
		}
		in.close();

		// again, as text
		std::ifstream text;
		std::string line;
		if (!KOR::open_ifstream(text, filename))
			throw KOR::Exception("Error opening material file (again) in ASCII mode.", READ_FUNC_ID);
		KOR::skip_utf8_bom(text);
		// Remembers where the line starts, so that an old file whose first useful line is a
		// section title can be set back to it.
		std::streampos lineStart = text.tellg();
		// For a file with a head this consumes the head's line, so the sections start on the next
		// one. That relies on the line feed which textFile puts behind the 16 bytes.
		if (!std::getline(text, line))
			throw KOR::Exception("Error opening material file (again) in ASCII mode.", READ_FUNC_ID);
		if (preV6) {
			// skip leading empty lines and ";" comments; keep the first other line unless it is
			// the enclosing "[MATERIAL]" head
			for (;;) {
				const std::string trimmed = KOR::trim_copy(line, " \t\r");
				if (!trimmed.empty() && trimmed[0] != ';')
					break;
				// The position is taken before the next getline, so lineStart points to the line
				// under test and not behind it.
				lineStart = text.tellg();
				if (!std::getline(text, line))
					throw KOR::Exception("Bad header in material file.", READ_FUNC_ID);
			}
			if (line.find("[MATERIAL]") == std::string::npos) {
				// clear() removes the end-of-file state that getline leaves when the kept line is
				// the last one and has no line end. After the seek readASCII gets this line again;
				// a "[MATERIAL]" line stays consumed.
				text.clear();
				text.seekg(lineStart);
			}
		}
		readASCII(text, preV6);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading material from file '%1'.").arg(m_filename),
							 READ_FUNC_ID);
	}
}


// Takes the lines by value so that read() can move them in without a copy. Old sections are
// rearranged before readSections, which knows the current layout only.
void Material::readASCII(std::vector<std::string> lines, bool preV6) {
	try {
		std::vector<std::vector<std::string> > sections;
		KOR::explode_sections(std::move(lines), sectionTitles(preV6), sections, ";#");
		if (preV6)
			sections = currentSections(sections);
		readSections(sections, preV6);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading material file '%1'.").arg(m_filename),
							 READ_ASCII_FUNC_ID);
	}
}


void Material::readASCII(std::istream & in, bool preV6) {
	try {
		// the lines as the file reader cuts them (read()): a carriage return ends a line here
		// too, so that no value holds one and what is written reads again from a file
		std::ostringstream whole;
		// Takes the rest of the stream from its current position, which is why readOld places the
		// stream before calling. An empty rest only sets the fail state of this buffer, and the
		// text is then empty.
		whole << in.rdbuf();
		std::string content = withLineFeeds(whole.str());
		// Releases the buffer's copy of the text, and the swap below does the same for content
		// once the string stream has its own, so that a large file is not held several times.
		whole.str(std::string());
		// UTF-8, or else the 8-bit text of older files of the suite, as read() takes it
		KOR::TextLineDecoder decoder(m_filename.isValid() ? m_filename.str() : std::string(),
									 KOR::EBE_ISO_8859_15_WINDOWS_1252);
		if (!decoder.takeLines(content))
			throw KOR::Exception(decoder.refusal(), READ_ASCII_FUNC_ID);
		std::istringstream text(content);
		std::string().swap(content);
		std::vector<std::string> sections;
		KOR::explode_sections(text, sectionTitles(preV6), sections, ";#");
		if (preV6)
			sections = currentSections(sections);
		readSections(sections, preV6);
		if (decoder.firstEightBitLine() != 0)
			decoder.warn(m_filename.isValid() ? materialFileText(m_filename) : std::string("Material text"),
						 READ_ASCII_FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		// Text that came from no file is named by the material instead. That name is known only if
		// the identification section was read before the error.
		if (m_filename.isValid())
			throw KOR::Exception(ex, KOR::FormatString("Error reading material file '%1'.").arg(m_filename),
								 READ_ASCII_FUNC_ID);
		throw KOR::Exception(ex, KOR::FormatString("Error reading material '%1'.").arg(displayName()),
							 READ_ASCII_FUNC_ID);
	}
}


// Fills the material from sections in the current layout, held as lists of lines or as strings.
// The identification comes first because NAME and FLAGS lines among the parameters may still
// replace parts of it; the parameters come before the directions, since v and w parameters decide
// whether a direction is in use.
template <typename SectionData>
void Material::readSections(std::vector<SectionData> & sections, bool preV6) {
	if (preV6)
		m_identification.readPreV6(sections[FSEC_IDENTIFICATION]);
	else
		m_identification.read(sections[FSEC_IDENTIFICATION]);

	// The three parameter sections are read as one, transport first, then storage and mechanical.
	// A parameter is therefore accepted in any of them, and if a keyword occurs twice the later
	// line wins.
	SectionData parameters = sections[FSEC_TRANSPORT_BASE_PARAMETERS];
	append(parameters, sections[FSEC_STORAGE_BASE_PARAMETERS]);
	append(parameters, sections[FSEC_MECHANICAL_BASE_PARAMETERS]);
	readASCIIParameters(parameters);
	checkVolumeFractions();

	m_thermalStorage.read(sections[FSEC_THERMAL_STORAGE]);
	m_moistureStorage.read(sections[FSEC_MOISTURE_STORAGE]);

	// A named parameter is one that was given. One such value for v or w puts the direction in use
	// even if its sections are empty.
	const bool vParameters = !m_paraTransport[LAMBDA_V].name.empty() || !m_paraTransport[MEW_V].name.empty()
							 || !m_paraTransport[KG_V].name.empty();
	const bool wParameters = !m_paraTransport[LAMBDA_W].name.empty() || !m_paraTransport[MEW_W].name.empty()
							 || !m_paraTransport[KG_W].name.empty();
	// The u direction counts as present even if its sections are empty.
	m_maxDirection = MD_U;
	m_moistureTransport[MD_U].read(sections[FSEC_MOISTURE_TRANSPORT]);
	m_thermalTransport[MD_U].read(sections[FSEC_HEAT_TRANSPORT]);
	m_airTransport[MD_U].read(sections[FSEC_AIR_TRANSPORT]);

	// a direction counts when its sections hold data that is written again: sections of only
	// what the readers skip (a function they do not know) would be lost on saving, and a v
	// direction lost below w data would leave a file that cannot be read again
	if (!sections[FSEC_MOISTURE_TRANSPORT_V].empty() || !sections[FSEC_HEAT_TRANSPORT_V].empty() ||
		!sections[FSEC_AIR_TRANSPORT_V].empty() || vParameters)
	{
		m_moistureTransport[MD_V].read(sections[FSEC_MOISTURE_TRANSPORT_V]);
		m_thermalTransport[MD_V].read(sections[FSEC_HEAT_TRANSPORT_V]);
		m_airTransport[MD_V].read(sections[FSEC_AIR_TRANSPORT_V]);
		// Decided after reading, because writesNothing looks at what the readers have taken over
		// from the sections.
		if (vParameters || !writesNothing(MD_V))
			m_maxDirection = MD_V;
	}
	if (!sections[FSEC_MOISTURE_TRANSPORT_W].empty() || !sections[FSEC_HEAT_TRANSPORT_W].empty() ||
		!sections[FSEC_AIR_TRANSPORT_W].empty() || wParameters)
	{
		m_moistureTransport[MD_W].read(sections[FSEC_MOISTURE_TRANSPORT_W]);
		m_thermalTransport[MD_W].read(sections[FSEC_HEAT_TRANSPORT_W]);
		m_airTransport[MD_W].read(sections[FSEC_AIR_TRANSPORT_W]);
		if (wParameters || !writesNothing(MD_W)) {
			// m_maxDirection holds just the highest direction and implies those below it, so w
			// data without v cannot be represented and is refused.
			if (m_maxDirection != MD_V)
				throw KOR::Exception("Found W-direction parameters but no V-direction parameters are given. "
									 "Invalid anisotropic material format!", READ_ASCII_FUNC_ID);
			m_maxDirection = MD_W;
		}
	}

	m_vaporContactResistance.read(sections[FSEC_VAPOR_CONTACT_RESISTANCE]);
	m_measuredData.read(sections[FSEC_MEASURED_DATA]);
}


// Checks parameters that were given and skips the others. It runs right after the parameters are
// read, so an impossible value stops the reading before the functions are touched.
void Material::checkVolumeFractions() const {
	// the written values have six significant digits: an effective saturation equal to the
	// porosity may come back as a little more
	const double ROUNDING = 1e-6;
	struct Fraction { const KOR::Parameter & parameter; const char * keyword; };
	// The entries refer to the members and live for this call only. A further parameter that is a
	// volume fraction needs just a line here.
	const Fraction fractions[] = {
		{ m_paraStorage[THETA_POR], "THETA_POR" },
		{ m_paraStorage[THETA_EFF], "THETA_EFF" },
		{ m_paraStorage[THETA_CAP], "THETA_CAP" },
		{ m_paraStorage[THETA_LIM_HYG], "THETA_LIM_HYG" },
		{ m_paraStorage[THETA_80], "THETA_80" },
		{ m_paraMechanical[BETA_THETA_L2], "BETA_THETA_L2" }
	};
	for (const Fraction & f : fractions) {
		if (f.parameter.name.empty())
			continue;
		const double v = f.parameter.value;
		// Written as a negated range so that a NaN fails as well: both comparisons are false for
		// it, and the negation makes the condition true.
		if (!(v >= 0 && v <= 1))
			throw KOR::Exception(KOR::FormatString("Parameter '%1' = %2 m3/m3 is no volume fraction: porosities and "
												   "moisture contents lie within 0 to 1 m3/m3.").arg(f.keyword)
								 .arg(KOR::roundTripText(v, 6)), READ_ASCII_FUNC_ID);
	}
	const KOR::Parameter & porosity = m_paraStorage[THETA_POR];
	const KOR::Parameter & saturation = m_paraStorage[THETA_EFF];
	// (with the rounding of the difference itself: 0.300001 - 0.3 is a little more than 1e-6)
	if (!porosity.name.empty() && !saturation.name.empty() && saturation.value - porosity.value > ROUNDING * (1 + 1e-9))
		throw KOR::Exception(KOR::FormatString("Parameter 'THETA_EFF' = %1 m3/m3 is larger than 'THETA_POR' = %2 m3/m3: "
											   "the effective saturation cannot exceed the open porosity.")
							 .arg(KOR::roundTripText(saturation.value, 6)).arg(KOR::roundTripText(porosity.value, 6)),
							 READ_ASCII_FUNC_ID);
}


// Reads section text without a file head; the caller says which layout it has. There is no clear()
// here, so parameters that the text does not mention keep their earlier values.
void Material::fromString(const std::string & text, bool preV6) {
	std::istringstream in(text);
	readASCII(in, preV6);
}


// Lines are taken in order, and a repeated keyword replaces the value read before.
void Material::readASCIIParameters(const std::vector<std::string> & lines) {
	for (const std::string & line : lines)
		readASCIIParameterFromLine(line);
}


void Material::readASCIIParameters(const std::string & data) {
	readASCIIParameters(text_lines(data));
}


// Stores one "keyword value" line. A missing keyword or value, an unreadable number or a unit of
// another kind throws, while an unknown keyword gives a warning and reading goes on.
void Material::readASCIIParameterFromLine(const std::string & line) {
	try {
		std::string keyword, value;
		if (!KOR::extract_keyword(line, keyword, value))
			throw KOR::Exception(KOR::FormatString("Expected keyword, got '%1'!").arg(line), PARAMETER_LINE_FUNC_ID);
		if (value.empty())
			throw KOR::Exception(KOR::FormatString("Missing value to parameter %1.").arg(keyword), PARAMETER_LINE_FUNC_ID);
		// NAME and FLAGS belong to the identification and are handled before the categories are
		// searched. The name is stored as the English text.
		if (keyword == "NAME") {
			m_identification.m_name.setString(value, "en");
			return;
		}
		if (keyword == "FLAGS") {
			m_identification.setFlagsPreV6(value);
			return;
		}

		struct Category { const char * name; KOR::Parameter * parameters; };
		// Searched in this order, and the first category that knows the keyword takes the line. A
		// keyword added to two categories would end up in the earlier one here.
		const Category categories[] = {
			{ PARA_TRANSPORT_KEYWORDS, m_paraTransport },
			{ PARA_STORAGE_KEYWORDS, m_paraStorage },
			{ PARA_MECHANICAL_KEYWORDS, m_paraMechanical }
		};
		for (const Category & category : categories) {
			if (!KeywordList::KeywordExists(category.name, keyword))
				continue;
			bool deprecated = false;
			// An older spelling gives the same index as the current keyword. The parameter is
			// stored under the current one, which is also what is written on saving.
			const int index = KeywordList::Enumeration(category.name, keyword, &deprecated);
			const std::string current = KeywordList::Keyword(category.name, index);
			if (deprecated)
				KOR::KOR_Message(KOR::FormatString("Keyword '%1' is deprecated (new -> '%2').").arg(keyword).arg(current),
								 KOR::MSG_WARNING, PARAMETER_LINE_FUNC_ID, 2);
			// set on a copy: a value that cannot be read leaves the parameter as it was
			KOR::Parameter parameter;
			std::string errText;
			// the number is read whole once the unit is split off
			if (!parameter.set(current, value, &errText))
				throw KOR::Exception(KOR::Exception(errText, PARAMETER_LINE_FUNC_ID),
									 KOR::FormatString("Invalid format of argument '%2' to keyword '%1'.")
									 .arg(current).arg(value), PARAMETER_LINE_FUNC_ID);
			// a number in a unit of another kind would be taken as if it were in the keyword's unit
			KOR::checkParameterUnit(parameter, KeywordList::Unit(category.name, index), PARAMETER_LINE_FUNC_ID);
			// Reached only when both the number and its unit were accepted, so a failing line
			// leaves the stored parameter untouched.
			category.parameters[index] = parameter;
			return;
		}
		KOR::KOR_Message(KOR::FormatString("Invalid or deprecated keyword '%1'.").arg(keyword),
						 KOR::MSG_WARNING, PARAMETER_LINE_FUNC_ID, 3);
		// The line is not stored in the material; the note keeps a record that it was passed over.
		PassedOverLines::note(line);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading material base parameter section!", PARAMETER_LINE_FUNC_ID);
	}
}


// An ID of 0 stands for a name without one. This is no error: reading goes on, with a warning
// unless the file has the extension "mat".
void Material::takeIdFromFilename(const KOR::Path & filename, const char * funcId) {
	m_id = KOR::extract_ID_from_filename(filename);
	if (m_id == 0 && filename.extension() != "mat")
		KOR::KOR_Message(KOR::FormatString("Invalid format for material file, '<name>_xxx.m6' expected, with xxx as "
										   "ID number. Filename was '%1'.").arg(filename), KOR::MSG_WARNING, funcId, 2);
}


std::string Material::displayName() const {
	return KOR::message_text(m_identification.m_name.string("en", true));
}


// *** Writing ***

void Material::write(const KOR::Path & filename, bool binary, bool writeEmpty) const {
	// Writes to the given name with its extension replaced, so "wall_12.txt" becomes "wall_12.m6",
	// or "wall_12.m6b" with binary set.
	if (!filename.isValid())
		throw KOR::Exception("No filename given.", WRITE_FUNC_ID);
	KOR::Path target = filename.withoutExtension();
	target.addExtension(binary ? "m6b" : "m6");
	if (target.str() != filename.str())
		KOR::KOR_Message(KOR::FormatString("Renaming material file name '%1' to '%2'.\n").arg(m_filename).arg(target),
						 KOR::MSG_PROGRESS, WRITE_FUNC_ID, 2);
	// Set before the writing starts, so it names the target after a failed attempt too.
	m_filename = target;

	std::string errmsg;
	bool written = false;
	try {
		written = KOR::write_file_atomically(target, [&](std::ostream & out) {
			// The classic locale keeps the decimal point and leaves out digit grouping, whatever
			// locale the program runs in.
			KOR::ClassicLocale::imbue(out);
			if (binary) {
				const std::uint32_t version = BINARY_VERSION_WORD;
				const std::uint32_t reserved = 0;
				out << MAGIC_BINARY << MAGIC_SECOND;
				out.write(reinterpret_cast<const char *>(&version), sizeof(version));
				out.write(reinterpret_cast<const char *>(&reserved), sizeof(reserved));
			}
			else {
				out << textFile(writeEmpty);
			}
			// Hands the stream state back as the result, so that a failed output counts as not
			// written.
			return static_cast<bool>(out);
		}, &errmsg);
	}
	catch (std::exception & ex) {
		errmsg = ex.what();
	}
	// A failure arrives either as a false result with a text in errmsg or as an exception caught
	// above. Both end here in one exception that names the target and carries the cause, if there
	// is one.
	if (!written) {
		const KOR::FormatString text = KOR::FormatString("Couldn't write material file '%1'.").arg(target);
		if (errmsg.empty())
			throw KOR::Exception(text, WRITE_FUNC_ID);
		throw KOR::Exception(KOR::Exception(errmsg, WRITE_FUNC_ID), text, WRITE_FUNC_ID);
	}
}


void Material::writeXML(const KOR::Path & filename) const {
	write(filename, false, false);
	m_filename = filename;
}


// Finds out by writing the direction into a scratch stream, so the answer follows the writers
// without a second list of conditions. writeEmpty has to be false, because entries without data
// are not to count.
bool Material::writesNothing(MaterialDirection direction) const {
	std::ostringstream probe = KOR::ClassicLocale::outputStream();
	m_moistureTransport[direction].write(probe, 0, direction, false);
	m_thermalTransport[direction].write(probe, 0, direction, false);
	m_airTransport[direction].write(probe, 0, direction, false);
	return probe.str().empty();
}


void Material::writeASCII(std::ostream & out, unsigned int indent, bool writeEmpty) const {
	m_identification.write(out, indent, writeEmpty);
	writeASCIIParameters(out, indent, writeEmpty);
	m_thermalStorage.write(out, indent, MD_NONE, writeEmpty);
	m_moistureStorage.write(out, indent, MD_NONE, writeEmpty);
	// The u direction is written in all cases, even with m_maxDirection at MD_NONE; v and w follow
	// only if they are in use.
	int directions = 1;
	if (m_maxDirection == MD_V)
		directions = 2;
	else if (m_maxDirection == MD_W)
		directions = 3;
	for (int d = 0; d < directions; ++d) {
		const MaterialDirection direction = static_cast<MaterialDirection>(d);
		m_moistureTransport[d].write(out, indent, direction, writeEmpty);
		m_thermalTransport[d].write(out, indent, direction, writeEmpty);
		m_airTransport[d].write(out, indent, direction, writeEmpty);
	}
	// A table with no point or a single one is left out unless empty entries are asked for.
	if (m_vaporContactResistance.m_functions[VaporContactResistanceModel::F_SD_POS_RH].m_x.size() > 1 || writeEmpty)
		m_vaporContactResistance.write(out, indent, MD_U, writeEmpty);
	m_measuredData.write(out, indent, MD_NONE, writeEmpty);
}


// The line feed ends the head's line. read() starts at byte 16 and sees the empty rest of that
// line first, and readOld drops the line as a whole.
std::string Material::textFile(bool writeEmpty) const {
	return textHead() + '\n' + toString(0, writeEmpty);
}


// Gives the sections without the file head, the form that fromString takes with preV6 false.
std::string Material::toString(unsigned int indent, bool writeEmpty) const {
	std::ostringstream out = KOR::ClassicLocale::outputStream();
	writeASCII(out, indent, writeEmpty);
	// A stream that went bad on the way would hold incomplete text, so this throws instead of
	// returning it.
	if (!out)
		throw KOR::Exception(KOR::FormatString("Error writing material '%1'.").arg(displayName()), "[Material::toString]");
	return out.str();
}


void Material::writeASCIIParameters(std::ostream & out, unsigned int indent, bool writeEmpty) const {
	struct Category { const char * name; const KOR::Parameter * parameters; int count; Section section; };
	const Category categories[] = {
		{ PARA_STORAGE_KEYWORDS, m_paraStorage, NUM_PARA_STORAGE, FSEC_STORAGE_BASE_PARAMETERS },
		{ PARA_TRANSPORT_KEYWORDS, m_paraTransport, NUM_PARA_TRANSPORT, FSEC_TRANSPORT_BASE_PARAMETERS },
		{ PARA_MECHANICAL_KEYWORDS, m_paraMechanical, NUM_PARA_MECHANICAL, FSEC_MECHANICAL_BASE_PARAMETERS }
	};
	try {
		const std::string ind(indent + 2, ' ');
		for (const Category & category : categories) {
			// Decides whether the section gets a title at all: one named parameter is enough, and
			// writeEmpty forces it.
			bool any = writeEmpty;
			for (int i = 0; i < category.count; ++i)
				any = any || !category.parameters[i].name.empty();
			if (!any)
				continue;
			out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword(SECTION_KEYWORDS, category.section)
				<< "]\n";
			for (int i = 0; i < category.count; ++i) {
				const KOR::Parameter & p = category.parameters[i];
				if (!p.name.empty()) {
					// Number and unit name both follow IO_unit, so the pair stays consistent and
					// reads back as the same quantity. With six significant digits one third is
					// written as 0.333333, a loss that checkVolumeFractions allows for.
					const double value = p.get_value(p.IO_unit);
					write_keyword(out, ind, 24, KeywordList::Keyword(category.name, i)) << value << ' '
						<< p.IO_unit.name() << '\n';
				}
				else if (writeEmpty) {
					write_keyword(out, ind, 24, KeywordList::Keyword(category.name, i)) << '\n';
				}
			}
			out << '\n';
		}
	}
	catch (std::exception & ex) {
		report_section_write_error(out, ex, "[Material::writeASCIIParameters]", 1);
	}
}

} // namespace MM
