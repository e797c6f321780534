#include "MM_Identification.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

#include "MM_KeywordList.h"
#include "MM_PassedOverLines.h"
#include "MM_Utils.h"

namespace MM {

const int materialColors[5] = { 0x604040, 0x209040, 0xA02050, 0xF0F010, 0x1010FF };

std::atomic<unsigned int> MaterialIdentification::m_newColorIndex(0);

namespace {

const char * const IDENT_KEYWORDS = "MaterialIdentification::Ident";
const char * const FLAG_KEYWORDS = "MaterialIdentification::Flags";
const char * const FLAG_KEYWORDS_PRE_V6 = "MaterialIdentification::FlagsPreV6";
const char * const SAMPLING_METHOD_KEYWORDS = "MaterialIdentification::SamplingMethods";

const char * const READ_LINE_FUNC_ID = "[MaterialIdentification::readLine]";

/*! Field width of the keyword column. */
const unsigned int KEYWORD_WIDTH = 24;

/*! The database names of files older than version 6; row i - 1 names MaterialDBType i.
	The names are not known: every row is empty, so every old name is skipped as unknown.
*/
const std::array<const char *, DBT_LAST_PRE_V6> DBTYPE_NAMES_PRE_V6 = {};

/*! The error for a value that the keyword cannot take. */
/*! The value of an integer keyword, read whole; otherwise the number reader's message naming
	the keyword.
*/
int wholeNumber(const std::string & value, const std::string & keyword) {
	return KOR::wholeNumberFromText<int>(value, "keyword '" + keyword + "'", std::string(), READ_LINE_FUNC_ID);
}

KOR::FormatString invalidValue(const std::string & value, const std::string & keyword) {
	return KOR::FormatString("Invalid parameter value '%1' for keyword '%2'!").arg(value).arg(keyword);
}

/*! The number in lower-case hexadecimal, without prefix or leading zeros. */
std::string toHex(unsigned int value) {
	const char * const DIGITS = "0123456789abcdef";
	std::string text;
	do {
		text.insert(text.begin(), DIGITS[value & 0xF]);
		value >>= 4;
	} while (value != 0);
	return text;
}

/*! Reads a hexadecimal number from the start of the text (leading blanks and tabs skipped,
	reading stops at the first character that is no hexadecimal digit). False when no digit
	follows or the number exceeds 32 bits.
*/
bool fromHex(const std::string & text, unsigned int & value) {
	std::size_t pos = text.find_first_not_of(" \t");
	std::uint64_t number = 0;
	bool digits = false;
	for (; pos != std::string::npos && pos < text.size(); ++pos) {
		const char c = text[pos];
		unsigned int digit = 0;
		if (c >= '0' && c <= '9')
			digit = static_cast<unsigned int>(c - '0');
		else if (c >= 'a' && c <= 'f')
			digit = static_cast<unsigned int>(c - 'a' + 10);
		else if (c >= 'A' && c <= 'F')
			digit = static_cast<unsigned int>(c - 'A' + 10);
		else
			break;
		number = number * 16 + digit;
		if (number > 0xFFFFFFFFu)
			return false;
		digits = true;
	}
	if (!digits)
		return false;
	value = static_cast<unsigned int>(number);
	return true;
}

/*! True when the text is a non-empty run of decimal digits. */
bool isDecimalNumber(const std::string & text) {
	return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

/*! The words of a text, separated by white space. */
std::vector<std::string> words(const std::string & text) {
	std::vector<std::string> tokens;
	KOR::explode(text, tokens, " \t\r\n", 0);
	return tokens;
}

} // namespace


MaterialIdentification::MaterialIdentification() {
	clear();
	const unsigned int index = ++m_newColorIndex;
	m_color = KOR::Color::fromTColor(materialColors[index % 5]);
}


void MaterialIdentification::clear() {
	m_name.clear();
	m_producer.clear();
	m_productID.clear();
	m_investigator.clear();
	m_laboratory.clear();
	m_date.clear();
	m_samplingDate.clear();
	m_productionDate.clear();
	m_sampleID.clear();
	m_samplingMethod = S_NONE;
	m_country.clear();
	m_flags = 0;
	m_useInstead = 0;
	m_copyright.clear();
	m_category.clear();
	m_comments.clear();
	m_dbTypes.clear();
	m_uDirection.clear();
	m_vDirection.clear();
	m_wDirection.clear();
	m_signatureSource.clear();
	m_qualityFlags = 0;
	m_dataSheetSource.clear();
	m_hatching = HT_NONE;
	m_aquisitionID = -1;
	m_frostDamageCheck = -1;
	m_displayName.clear();
	m_shortProductDescription.clear();
	m_samplingContext.clear();
	m_testedVariant.clear();
	m_samplePreparation.clear();
	m_sampleCondition.clear();
	m_performedTests.clear();
	m_testReportID.clear();
	m_useNotes.clear();
	m_updates.clear();
	m_image = KOR::Path();
	m_simulationInputNotes.clear();
	m_manufacturerNotes.clear();
}


void MaterialIdentification::write(std::ostream & out, unsigned int indent, bool writeEmpty) const {
	try {
		const std::string ind(indent + 2, ' ');
		// one keyword line; 'set' says whether the field holds something
		auto line = [&](Ident id, bool set, const std::string & value) {
			if (!set && !writeEmpty)
				return;
			const char * const keyword = KeywordList::Keyword(IDENT_KEYWORDS, id);
			// the rest of the value would stand on a line of its own, which no reader accepts
			if (value.find_first_of("\r\n") != std::string::npos)
				throw std::runtime_error(KOR::FormatString("The value of keyword '%1' holds a line break and cannot be "
														   "written.").arg(keyword).str());
			write_keyword(out, ind, KEYWORD_WIDTH, keyword) << value << '\n';
		};
		auto text = [&](Ident id, const std::string & value) {
			line(id, !value.empty(), value);
		};
		auto multiText = [&](Ident id, const KOR::MultiLanguageString & value) {
			text(id, value.encodedString());
		};

		out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword("Material::Sections", 0) << "]\n";
		multiText(ID_NAME, m_name);
		// always written: a file without the line reads as -1, so a 0 left out would come back as -1
		line(ID_AQUISITION_ID, true, KOR::val2string(m_aquisitionID));
		multiText(ID_PRODUCER, m_producer);
		multiText(ID_PRODUCT_ID, m_productID);
		text(ID_INVESTIGATOR, m_investigator);
		multiText(ID_LABORATORY, m_laboratory);
		if (m_date.empty())
			m_date = KOR::Time::dateRFC2822("%d.%m.%y");
		line(ID_DATE, true, m_date);
		text(ID_SAMPLING_DATE, m_samplingDate);
		text(ID_PRODUCTION_DATE, m_productionDate);
		text(ID_SAMPLE_ID, m_sampleID);
		if (m_samplingMethod != S_NONE)
			line(ID_SAMPLING_METHOD, true, KeywordList::Keyword(SAMPLING_METHOD_KEYWORDS, static_cast<int>(m_samplingMethod)));
		text(ID_COUNTRY, m_country);
		m_color.write(out, indent + 2);
		if (m_flags != 0) {
			std::string flags;
			for (unsigned int bit = AIR; bit <= LIQUID_TRANSPORT_REQUIRES_GRAVITY; bit <<= 1) {
				if (m_flags & bit)
					flags += std::string(KeywordList::Keyword(FLAG_KEYWORDS, static_cast<int>(bit))) + ' ';
			}
			line(ID_FLAGS, true, flags);
		}
		line(ID_USE_INSTEAD, m_useInstead != 0, KOR::val2string(m_useInstead));
		text(ID_COPYRIGHT, m_copyright);
		if (writeEmpty || m_category.m_ids[0] != MaterialCategory::INVALID ||
			m_category.m_ids[1] != MaterialCategory::INVALID || m_category.m_ids[2] != MaterialCategory::INVALID)
		{
			std::ostringstream category;	// composed first, so that a failure leaves no half line
			category << m_category;
			line(ID_CATEGORY, true, category.str());
		}
		multiText(ID_COMMENTS, m_comments);
		std::string dbTypes;
		for (std::size_t i = 0; i < m_dbTypes.size(); ++i)
			dbTypes += (i > 0 ? "," : "") + KOR::val2string(static_cast<unsigned int>(m_dbTypes[i]));
		text(ID_DBTYPE, dbTypes);
		text(ID_U_DIRECTION, m_uDirection);
		text(ID_V_DIRECTION, m_vDirection);
		text(ID_W_DIRECTION, m_wDirection);
		text(ID_SIGNATURE_SOURCE, m_signatureSource);
		if (m_qualityFlags != 0)
			line(ID_QUALITY_FLAGS, true, toHex(m_qualityFlags));
		text(ID_DATA_SHEET_SOURCE, m_dataSheetSource);
		line(ID_FROST_DAMAGE_CHECK, m_frostDamageCheck >= 0, KOR::val2string(m_frostDamageCheck));
		multiText(ID_DISPLAY_NAME, m_displayName);
		multiText(ID_SHORT_PRODUCT_DESCRIPTION, m_shortProductDescription);
		multiText(ID_SAMPLING_CONTEXT, m_samplingContext);
		multiText(ID_TESTED_VARIANT, m_testedVariant);
		multiText(ID_SAMPLE_PREPARATION, m_samplePreparation);
		multiText(ID_SAMPLE_CONDITION, m_sampleCondition);
		multiText(ID_PERFORMED_TESTS, m_performedTests);
		multiText(ID_TEST_REPORT_ID, m_testReportID);
		multiText(ID_USE_NOTES, m_useNotes);
		multiText(ID_UPDATES, m_updates);
		text(ID_IMAGE, m_image.str());
		multiText(ID_SIMULATION_INPUT_NOTES, m_simulationInputNotes);
		multiText(ID_MANUFACTURER_NOTES, m_manufacturerNotes);
		line(ID_HATCHING, true, KOR::val2string(static_cast<int>(m_hatching)));
		out << '\n';
		if (!out)
			throw std::runtime_error("Error writing material identification section to output stream.");
	}
	catch (std::exception & ex) {
		// the section stays incomplete; a failed stream tells the file writer not to keep it
		KOR::KOR_Message(std::string(ex.what()) + '\n', KOR::MSG_PROGRESS, nullptr, -1);
		out.setstate(std::ios_base::failbit);
	}
}


void MaterialIdentification::read(const std::string & data) {
	read(text_lines(data));
}


void MaterialIdentification::read(const std::vector<std::string> & lines) {
	try {
		for (const std::string & line : lines)
			readLine(line);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading material identification section!", "[MaterialIdentification::read]");
	}
}


void MaterialIdentification::readLine(const std::string & line) {
	std::string keyword, value;
	if (!KOR::extract_keyword(line, keyword, value))
		throw KOR::Exception(KOR::FormatString("Expected keyword, got '%1'!").arg(line), READ_LINE_FUNC_ID);
	KOR::trim(value, " \t\r");
	if (value.empty())
		throw KOR::Exception(KOR::FormatString("Missing value for keyword '%1'!").arg(keyword), READ_LINE_FUNC_ID);
	if (!KeywordList::KeywordExists(IDENT_KEYWORDS, keyword)) {
		KOR::KOR_Message(KOR::FormatString("Invalid keyword found in identification section '%1'.").arg(keyword),
						 KOR::MSG_WARNING, READ_LINE_FUNC_ID, 2);
		PassedOverLines::note(line);
		return;
	}

	// texts are moved into the record: a long one is not copied
	switch (static_cast<Ident>(KeywordList::Enumeration(IDENT_KEYWORDS, keyword))) {
		case ID_NAME:						m_name.setEncodedString(std::move(value)); break;
		case ID_PRODUCER:					m_producer.setEncodedString(std::move(value)); break;
		case ID_PRODUCT_ID:					m_productID.setEncodedString(std::move(value)); break;
		case ID_INVESTIGATOR:				m_investigator = std::move(value); break;
		case ID_LABORATORY:					m_laboratory.setEncodedString(std::move(value)); break;
		case ID_DATE:						m_date = std::move(value); break;
		case ID_SAMPLING_DATE:				m_samplingDate = std::move(value); break;
		case ID_PRODUCTION_DATE:			m_productionDate = std::move(value); break;
		case ID_SAMPLE_ID:					m_sampleID = std::move(value); break;
		case ID_SAMPLING_METHOD: {
			// written as keyword; a number 1 to 4 is read as well
			int method = 0;
			if (isDecimalNumber(value)) {
				if (value.size() > 1 || value[0] < '1' || value[0] > '4')
					throw KOR::Exception(invalidValue(value, keyword), READ_LINE_FUNC_ID);
				method = value[0] - '0';
			}
			else {
				method = KeywordList::Enumeration(SAMPLING_METHOD_KEYWORDS, value);
			}
			m_samplingMethod = static_cast<SamplingMethods>(method);
		} break;
		case ID_COUNTRY:					m_country = std::move(value); break;
		case ID_COLOUR:
			try {
				m_color.read(line);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, invalidValue(value, keyword), READ_LINE_FUNC_ID);
			}
			break;
		case ID_FLAGS:						setFlags(value); break;
		case ID_USE_INSTEAD:				m_useInstead = wholeNumber(value, keyword); break;
		case ID_COPYRIGHT:					m_copyright = std::move(value); break;
		case ID_CATEGORY:					m_category.set(value); break;
		case ID_COMMENTS:					m_comments.setEncodedString(std::move(value)); break;
		case ID_U_DIRECTION:				m_uDirection = std::move(value); break;
		case ID_V_DIRECTION:				m_vDirection = std::move(value); break;
		case ID_W_DIRECTION:				m_wDirection = std::move(value); break;
		case ID_DBTYPE: {
			std::vector<std::string> pieces;
			KOR::explode(value, pieces, ',', true);
			std::vector<MaterialDBType> dbTypes;
			for (const std::string & piece : pieces)
				dbTypes.push_back(static_cast<MaterialDBType>(KOR::wholeNumberFromText<unsigned int>(piece,
					"keyword '" + keyword + "'", std::string(), READ_LINE_FUNC_ID)));
			m_dbTypes.swap(dbTypes);
		} break;
		case ID_SIGNATURE_SOURCE:			m_signatureSource = std::move(value); break;
		case ID_QUALITY_FLAGS:
			if (!fromHex(value, m_qualityFlags))
				throw KOR::Exception(invalidValue(value, keyword), READ_LINE_FUNC_ID);
			break;
		case ID_DATA_SHEET_SOURCE:			m_dataSheetSource = std::move(value); break;
		case ID_HATCHING: {
			const int hatching = wholeNumber(value, keyword);
			m_hatching = (hatching >= HT_GROUND && hatching <= HT_NONE) ? static_cast<HatchingType>(hatching) : HT_NONE;
		} break;
		case ID_AQUISITION_ID:				m_aquisitionID = wholeNumber(value, keyword); break;
		case ID_FROST_DAMAGE_CHECK:			m_frostDamageCheck = wholeNumber(value, keyword); break;
		case ID_DISPLAY_NAME:				m_displayName.setEncodedString(std::move(value)); break;
		case ID_SHORT_PRODUCT_DESCRIPTION:	m_shortProductDescription.setEncodedString(std::move(value)); break;
		case ID_SAMPLING_CONTEXT:			m_samplingContext.setEncodedString(std::move(value)); break;
		case ID_TESTED_VARIANT:				m_testedVariant.setEncodedString(std::move(value)); break;
		case ID_SAMPLE_PREPARATION:			m_samplePreparation.setEncodedString(std::move(value)); break;
		case ID_SAMPLE_CONDITION:			m_sampleCondition.setEncodedString(std::move(value)); break;
		case ID_PERFORMED_TESTS:			m_performedTests.setEncodedString(std::move(value)); break;
		case ID_TEST_REPORT_ID:				m_testReportID.setEncodedString(std::move(value)); break;
		case ID_USE_NOTES:					m_useNotes.setEncodedString(std::move(value)); break;
		case ID_UPDATES:					m_updates.setEncodedString(std::move(value)); break;
		case ID_IMAGE:						m_image = KOR::Path(value); break;
		case ID_SIMULATION_INPUT_NOTES:		m_simulationInputNotes.setEncodedString(std::move(value)); break;
		case ID_MANUFACTURER_NOTES:			m_manufacturerNotes.setEncodedString(std::move(value)); break;
		case NUM_ID:						break;
	}
}


void MaterialIdentification::readPreV6(const std::string & data) {
	readPreV6(text_lines(data), data);
}


void MaterialIdentification::readPreV6(const std::vector<std::string> & lines) {
	std::string all;
	for (const std::string & line : lines)
		all += line;
	readPreV6(lines, all);
}


void MaterialIdentification::readPreV6(const std::vector<std::string> & lines, const std::string & sectionText) {
	try {
		for (const std::string & line : lines)
			readLinePreV6(line);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading basic parameters from string:\n-----\n%1\n-----\n")
							 .arg(sectionText), "[Material::readASCIIPreV6Parameters]");
	}
	m_hatching = hatchingFromCategory(m_category);
}


void MaterialIdentification::readLinePreV6(const std::string & line) {
	std::string keyword, value;
	if (!KOR::extract_keyword(line, keyword, value))
		throw KOR::Exception(KOR::FormatString("Expected keyword, got '%1'!").arg(line), READ_LINE_FUNC_ID);
	KOR::trim(value, " \t\r");
	auto contains = [&keyword](const char * word) { return keyword.find(word) != std::string::npos; };
	if ((value.empty() && !contains("FLAGS")) || contains("UNIQUE_ID"))
		return;

	if (contains("NAME")) {
		m_name.setEncodedString(value);
	}
	else if (contains("COLOR") || contains("COLOUR")) {
		try {
			m_color.read(line);
		}
		catch (KOR::Exception &) {
			KOR::KOR_Message(invalidValue(value, "COLOR"), KOR::MSG_WARNING, READ_LINE_FUNC_ID, 2);
		}
	}
	else if (contains("PRODUCER")) {
		m_producer.setEncodedString(value);
	}
	else if (contains("PRODUCT_ID")) {
		m_productID.setEncodedString(value);
	}
	else if (contains("FLAGS")) {
		setFlagsPreV6(value);
	}
	else if (contains("SAMPLINGDATE")) {
		m_samplingDate = value;
	}
	else if (contains("SAMPLINGMETHOD")) {
		KOR::KOR_Message("An unsigned int must be selected for sampling method! Please check Hygrion 6 material file "
						 "specification!", KOR::MSG_WARNING, READ_LINE_FUNC_ID, 2);
	}
	else if (contains("SOURCE")) {
		m_laboratory.setEncodedString(value);
	}
	else if (contains("INVESTIGATOR")) {
		m_investigator = value;
	}
	else if (contains("MM_ID")) {
		// the old material ID is not kept
	}
	else if (contains("CLASSIFICATION")) {
		KOR::KOR_Message("CLASSIFICATION is obsolete!", KOR::MSG_WARNING, READ_LINE_FUNC_ID, 2);
		try {
			const int id = KOR::string2val<int>(value);
			m_category = MaterialCategory(static_cast<MaterialCategory::CategoryID>(id));
		}
		catch (KOR::Exception &) {
			// no number: the category stays
		}
	}
	else if (contains("CATEGORY")) {
		m_category.set(value);
	}
	else if (contains("MASTERFORMAT1")) {
		KOR::KOR_Message("MASTERFORMAT1 is obsolete!", KOR::MSG_WARNING, READ_LINE_FUNC_ID, 2);
	}
	else if (contains("MASTERFORMAT2")) {
		KOR::KOR_Message("MASTERFORMAT2N is obsolete!", KOR::MSG_WARNING, READ_LINE_FUNC_ID, 2);
	}
	else if (contains("MASTERFORMAT3")) {
		KOR::KOR_Message("MASTERFORMAT3 is obsolete!", KOR::MSG_WARNING, READ_LINE_FUNC_ID, 2);
	}
	else if (contains("COMMENTS")) {
		m_comments.setEncodedString(value);
	}
	else if (contains("DBTYPE")) {
		m_dbTypes.clear();
		for (const std::string & piece : KOR::explode(value, ',')) {
			for (std::size_t row = 0; row < DBTYPE_NAMES_PRE_V6.size(); ++row) {
				if (DBTYPE_NAMES_PRE_V6[row] != nullptr && piece == DBTYPE_NAMES_PRE_V6[row]) {
					m_dbTypes.push_back(static_cast<MaterialDBType>(row + 1));
					break;
				}
			}
		}
	}
	else if (contains("DATE")) {
		m_date = KOR::Time::dateRFC2822("");
	}
	else if (contains("COUNTRY")) {
		m_country = value;
	}
	else if (contains("DEPRICATED_STATE")) {
		m_useInstead = wholeNumber(value, "DEPRICATED_STATE");
	}
}


void MaterialIdentification::setFlags(const std::string & value) {
	const char * const FUNC_ID = "[MaterialIdentification::setFlags]  ";
	for (const std::string & word : words(value)) {
		try {
			m_flags |= static_cast<unsigned int>(KeywordList::Enumeration(FLAG_KEYWORDS, word));
		}
		catch (KOR::Exception & ex) {
			KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
			throw KOR::Exception(invalidValue(word, "FLAGS"), FUNC_ID);
		}
	}
}


void MaterialIdentification::setFlagsPreV6(const std::string & value) {
	const char * const FUNC_ID = "[MaterialIdentification::setFlagsPreV6] ";
	m_flags = 0;
	for (const std::string & word : words(value)) {
		int oldFlag = 0;
		try {
			oldFlag = KeywordList::Enumeration(FLAG_KEYWORDS_PRE_V6, word);
		}
		catch (KOR::Exception & ex) {
			KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
			continue;
		}
		switch (oldFlag) {
			case FPV6_AIR:			m_flags |= AIR; break;
			case FPV6_AIRTIGHT:		m_flags |= AIR_TIGHT; break;
			case FPV6_VAPORTIGHT:	m_flags |= VAPOR_TIGHT; break;
			case FPV6_WATERTIGHT:	m_flags |= WATER_TIGHT; break;
			case FPV6_WOOD:			m_flags |= WOOD; break;
			case FPV6_WOODBASED:	m_flags |= WOOD_BASED; break;
			case FPV6_ONLY_HYGROSCOPIC:
				KOR::KOR_Message("Flag ONLY_HYGROSCOPIC is no longer supported! Skipping it now.", KOR::MSG_WARNING,
								 FUNC_ID, -1);
				break;
			default:
				KOR::KOR_Message("Unknown flag found! Skipping it for now...", KOR::MSG_WARNING, FUNC_ID, 3);
		}
	}
}


void MaterialIdentification::writeBinary(std::ostream & out) const {
	auto writeUInt = [&out](unsigned int value) {
		out.write(reinterpret_cast<const char *>(&value), sizeof(value));
	};
	auto writeInt = [&out](int value) {
		out.write(reinterpret_cast<const char *>(&value), sizeof(value));
	};
	m_name.writeBinary(out);
	m_producer.writeBinary(out);
	m_productID.writeBinary(out);
	KOR::write_string_binary(out, m_investigator);
	m_laboratory.writeBinary(out);
	KOR::write_string_binary(out, m_date);
	KOR::write_string_binary(out, m_samplingDate);
	KOR::write_string_binary(out, m_productionDate);
	KOR::write_string_binary(out, m_sampleID);
	writeUInt(m_samplingMethod);
	KOR::write_string_binary(out, m_country);
	writeUInt(m_color.toQRgb());
	writeUInt(m_flags);
	writeInt(m_useInstead);
	KOR::write_string_binary(out, m_copyright);
	writeUInt(m_category.toUInt());
	m_comments.writeBinary(out);
	const std::uint64_t dbCount = m_dbTypes.size();
	out.write(reinterpret_cast<const char *>(&dbCount), sizeof(dbCount));
	for (MaterialDBType t : m_dbTypes)
		writeUInt(t);
	KOR::write_string_binary(out, m_uDirection);
	KOR::write_string_binary(out, m_vDirection);
	KOR::write_string_binary(out, m_wDirection);
	KOR::write_string_binary(out, m_signatureSource);
	writeUInt(m_qualityFlags);
	KOR::write_string_binary(out, m_dataSheetSource);
	writeInt(m_hatching);
	writeInt(m_frostDamageCheck);
}


void MaterialIdentification::readBinary(std::istream & /*in*/) {
}


void MaterialIdentification::languages(std::set<std::string> & languageIds) const {
	languageIds.clear();
	const KOR::MultiLanguageString * const texts[] = {
		&m_name, &m_producer, &m_productID, &m_laboratory, &m_comments, &m_displayName, &m_shortProductDescription,
		&m_samplingContext, &m_testedVariant, &m_samplePreparation, &m_sampleCondition, &m_performedTests,
		&m_testReportID, &m_useNotes, &m_updates, &m_simulationInputNotes, &m_manufacturerNotes
	};
	for (const KOR::MultiLanguageString * text : texts)
		text->languages(languageIds);
}


bool MaterialIdentification::obsoleteKeys(int keywordIndex) const {
	return keywordIndex == ID_PRODUCTION_DATE || keywordIndex < 0 || keywordIndex >= NUM_ID;
}


bool operator==(const MaterialIdentification & a, const MaterialIdentification & b) {
	auto sameColor = [](const KOR::Color & x, const KOR::Color & y) {
		return x.m_red == y.m_red && x.m_green == y.m_green && x.m_blue == y.m_blue && x.m_alpha == y.m_alpha;
	};
	auto sameCategory = [](const MaterialCategory & x, const MaterialCategory & y) {
		return x.m_ids[0] == y.m_ids[0] && x.m_ids[1] == y.m_ids[1] && x.m_ids[2] == y.m_ids[2];
	};
	return a.m_name == b.m_name
		&& a.m_producer == b.m_producer
		&& a.m_productID == b.m_productID
		&& a.m_investigator == b.m_investigator
		&& a.m_laboratory == b.m_laboratory
		&& a.m_date == b.m_date
		&& a.m_samplingDate == b.m_samplingDate
		&& a.m_productionDate == b.m_productionDate
		&& a.m_sampleID == b.m_sampleID
		&& a.m_samplingMethod == b.m_samplingMethod
		&& a.m_country == b.m_country
		&& sameColor(a.m_color, b.m_color)
		&& a.m_flags == b.m_flags
		&& a.m_useInstead == b.m_useInstead
		&& a.m_copyright == b.m_copyright
		&& sameCategory(a.m_category, b.m_category)
		&& a.m_comments == b.m_comments
		&& a.m_dbTypes == b.m_dbTypes
		&& a.m_uDirection == b.m_uDirection
		&& a.m_vDirection == b.m_vDirection
		&& a.m_wDirection == b.m_wDirection
		&& a.m_signatureSource == b.m_signatureSource
		&& a.m_qualityFlags == b.m_qualityFlags
		&& a.m_dataSheetSource == b.m_dataSheetSource
		&& a.m_hatching == b.m_hatching
		&& a.m_frostDamageCheck == b.m_frostDamageCheck
		&& a.m_displayName == b.m_displayName
		&& a.m_shortProductDescription == b.m_shortProductDescription
		&& a.m_samplingContext == b.m_samplingContext
		&& a.m_testedVariant == b.m_testedVariant
		&& a.m_samplePreparation == b.m_samplePreparation
		&& a.m_sampleCondition == b.m_sampleCondition
		&& a.m_performedTests == b.m_performedTests
		&& a.m_testReportID == b.m_testReportID
		&& a.m_useNotes == b.m_useNotes
		&& a.m_updates == b.m_updates
		&& a.m_image.str() == b.m_image.str()
		&& a.m_simulationInputNotes == b.m_simulationInputNotes
		&& a.m_manufacturerNotes == b.m_manufacturerNotes;
}


MaterialIdentification::HatchingType hatchingFromCategory(const MaterialCategory & category) {
	switch (category.m_ids[0]) {
		case MaterialCategory::COATING:				return MaterialIdentification::HT_SEALING_FOIL;
		case MaterialCategory::PLASTER:				return MaterialIdentification::HT_MORTAR_PLASTER;
		case MaterialCategory::BRICK:				return MaterialIdentification::HT_MASONRY;
		case MaterialCategory::NATURAL_STONES:		return MaterialIdentification::HT_CONCRETE_NOT_REINFORCED;
		case MaterialCategory::CONCRETE:			return MaterialIdentification::HT_CONCRETE_NOT_REINFORCED;
		case MaterialCategory::INSULATION:			return MaterialIdentification::HT_INSULATION;
		case MaterialCategory::BUILDING_BOARDS:		return MaterialIdentification::HT_MORTAR_PLASTER;
		case MaterialCategory::TIMBER:				return MaterialIdentification::HT_WOOD_TRANSVERSE_TO_FIBRE;
		case MaterialCategory::NATURAL_MATERIALS:	return MaterialIdentification::HT_NONE;
		case MaterialCategory::SOIL:				return MaterialIdentification::HT_GROUND;
		case MaterialCategory::CLADDING:			return MaterialIdentification::HT_SEALANT;
		case MaterialCategory::FOILS:				return MaterialIdentification::HT_SEALING_FOIL;
		case MaterialCategory::MISC:				return MaterialIdentification::HT_METAL;
		default:									return MaterialIdentification::HT_NONE;
	}
}

} // namespace MM
