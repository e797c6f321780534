#include "MM_MaterialFunctionBase.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

namespace MM {

namespace {

const char * const EXTRACT_FUNC_ID = "[MaterialFunctionBase::extractModelData]";

/*! Longest model identifier accepted from the binary form. */
const unsigned int MAX_MODEL_ID_LENGTH = 10000;

/*! Smallest binary form of one block: the length word of its identifier. */
const unsigned int MIN_BINARY_BLOCK_SIZE = 4;

/*! Reads the block 'block' (text or line list) into a new container and stores it under its
	type; 'blockText' is the block as the error message shows it.
*/
template <typename BlockData>
void storeBlock(std::map<std::string, ModelDataContainer> & models, const BlockData & block,
				const std::string & blockText)
{
	ModelDataContainer container;
	container.read(block);
	if (container.m_type.empty())
		throw KOR::Exception(KOR::FormatString("Missing TYPE keyword in model data block:\n%1").arg(blockText),
							 EXTRACT_FUNC_ID);
	if (models.find(container.m_type) != models.end())
		KOR::KOR_Message(KOR::FormatString("Duplicate model parametrization block with type '%1' found. "
										   "Overwriting first parameter block.\n").arg(container.m_type),
						 KOR::MSG_PROGRESS, EXTRACT_FUNC_ID, 2);
	models[container.m_type] = container;
}

/*! The words of a line, separated by white space. */
std::vector<std::string> words(const std::string & line) {
	std::vector<std::string> tokens;
	KOR::explode(line, tokens, " \t\r\n", 0);
	return tokens;
}

/*! Reads the words of a parameter line one after the other. */
class WordReader {
public:
	explicit WordReader(const std::string & line) : m_words(words(line)) {}

	/*! The next word as number; false when there is none or it is no number. */
	bool readNumber(double & value) {
		if (m_pos >= m_words.size())
			return false;
		try {
			value = KOR::string2val<double>(m_words[m_pos]);
		}
		catch (KOR::Exception &) {
			return false;
		}
		++m_pos;
		return true;
	}

	/*! The next word as flag written as 0 or 1; false for anything else. */
	bool readFlag(bool & value) {
		if (m_pos >= m_words.size() || (m_words[m_pos] != "0" && m_words[m_pos] != "1"))
			return false;
		value = (m_words[m_pos++] == "1");
		return true;
	}

	/*! The next word as unsigned integer; false when there is none or it is no such number. */
	bool readCount(unsigned int & value) {
		if (m_pos >= m_words.size())
			return false;
		try {
			value = KOR::string2val<unsigned int>(m_words[m_pos]);
		}
		catch (KOR::Exception &) {
			return false;
		}
		++m_pos;
		return true;
	}

private:
	std::vector<std::string>	m_words;
	std::size_t					m_pos = 0;
};

/*! The numbers formatted by KOR::val2string and separated by single tabs. */
std::string tabList(const std::vector<double> & values) {
	std::string text;
	for (std::size_t i = 0; i < values.size(); ++i) {
		if (i > 0)
			text += '\t';
		text += KOR::val2string(values[i]);
	}
	return text;
}

} // namespace


MaterialFunctionBase::~MaterialFunctionBase() {
}


void MaterialFunctionBase::clear() {
	m_models.clear();
}


std::string MaterialFunctionBase::extractModelData(const std::string & data) {
	const std::size_t head = data.find("[MODEL]");
	if (head == std::string::npos)
		return data;

	std::vector<std::string> blocks;
	KOR::explode_section(data.substr(head), "MODEL", blocks);
	for (std::size_t k = 0; k < blocks.size(); ++k) {
		try {
			storeBlock(m_models, blocks[k], blocks[k]);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading model parameter #%1.").arg(k + 1),
								 EXTRACT_FUNC_ID);
		}
	}

	// the text up to the last character in front of the head that is neither blank nor tab
	if (head == 0)
		return std::string();
	const std::size_t last = data.find_last_not_of(" \t", head - 1);
	if (last == std::string::npos)
		return std::string();
	return data.substr(0, last);
}


std::vector<std::string> MaterialFunctionBase::extractModelData(const std::vector<std::string> & lines) {
	std::vector<std::size_t> heads;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		if (lines[i].find("[MODEL]") != std::string::npos)
			heads.push_back(i);
	}
	if (heads.empty())
		return lines;

	for (std::size_t k = 0; k < heads.size(); ++k) {
		const std::size_t end = k + 1 < heads.size() ? heads[k + 1] : lines.size();
		const std::vector<std::string> block(lines.begin() + static_cast<std::ptrdiff_t>(heads[k]),
											 lines.begin() + static_cast<std::ptrdiff_t>(end));
		try {
			std::string joined;
			for (const std::string & line : block)
				joined += line;
			storeBlock(m_models, block, joined);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading model parameter #%1.").arg(k + 1),
								 EXTRACT_FUNC_ID);
		}
	}
	return std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(heads.front()));
}


void MaterialFunctionBase::readModelsASCII(std::istream & in, const std::string & modelId) {
	std::string line;
	if (!std::getline(in, line))
		line.clear();
	readModelsASCII(line, modelId);
}


void MaterialFunctionBase::readModelsASCII(const std::string & line, const std::string & modelId) {
	if (m_models.find(modelId) != m_models.end())
		KOR::KOR_Message(KOR::FormatString("Multiple definitions of model identifier '%1'!").arg(modelId),
						 KOR::MSG_WARNING, "[MaterialFunctionBase::readModelsASCII]", -1);
	std::string blockText;
	if (modelId == "GAUSS")
		blockText = transferPreV6GAUSSModel(line);
	else if (modelId.find("SP_MODEL") != std::string::npos)
		blockText = transferPreV6SPModel(line);
	ModelDataContainer container;
	container.read(blockText);
	m_models[modelId] = container;
}


void MaterialFunctionBase::writeModels(std::ostream & out, unsigned int indent) const {
	for (const std::pair<const std::string, ModelDataContainer> & p : m_models)
		p.second.write(out, indent);
}


bool MaterialFunctionBase::modelsWriteNothing() const {
	for (const std::pair<const std::string, ModelDataContainer> & p : m_models)
		if (!p.second.empty())
			return false;
	return true;
}


void MaterialFunctionBase::writeModelsBinary(std::ostream & out) const {
	const std::uint64_t count = m_models.size();
	out.write(reinterpret_cast<const char *>(&count), sizeof(count));
	for (const std::pair<const std::string, ModelDataContainer> & p : m_models) {
		KOR::write_string_binary(out, p.first);
		p.second.writeBinary(out);
	}
}


void MaterialFunctionBase::readModelsBinary(std::istream & in) {
	const char * const FUNC_ID = "[MaterialFunctionBase::readModelsBinary]";
	const char * const ERROR_TEXT = "Error reading model parameter list from input stream!";

	std::uint64_t count = 0;
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		throw KOR::Exception(ERROR_TEXT, FUNC_ID);
	const long long left = KOR::remaining_stream_bytes(in);
	if (left >= 0 && count > static_cast<std::uint64_t>(left) / MIN_BINARY_BLOCK_SIZE)
		throw KOR::Exception(ERROR_TEXT, FUNC_ID);

	// read into a list of our own, so that a failure leaves m_models as it was
	std::map<std::string, ModelDataContainer> models;
	for (std::uint64_t k = 0; k < count; ++k) {
		std::string modelId;
		try {
			KOR::read_string_binary(in, modelId, MAX_MODEL_ID_LENGTH);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, ERROR_TEXT, FUNC_ID);
		}
		if (!in)
			throw KOR::Exception(ERROR_TEXT, FUNC_ID);
		ModelDataContainer container;
		container.readBinary(in);
		if (!in)
			throw KOR::Exception(ERROR_TEXT, FUNC_ID);
		models[modelId] = container;
	}
	for (const std::pair<const std::string, ModelDataContainer> & p : models)
		m_models[p.first] = p.second;
}


std::string transferPreV6GAUSSModel(const std::string & line) {
	WordReader reader(line);
	double modality = 0;
	if (!reader.readNumber(modality))
		return std::string();
	std::string text = "TYPE = GAUSS\n";
	text += "GAUSS_MODALITY           = " + KOR::val2string(modality) + '\n';

	std::vector<double> w, r, s;
	for (;;) {
		double wi = 0, ri = 0, si = 0;
		if (!reader.readNumber(wi) || !reader.readNumber(ri) || !reader.readNumber(si))
			break;	// an incomplete last triple is dropped
		w.push_back(wi);
		r.push_back(ri);
		s.push_back(si);
	}
	if (static_cast<double>(w.size()) != modality)
		return std::string();
	text += "GAUSS_Si                 = " + tabList(s) + '\n';
	text += "GAUSS_Wi                 = " + tabList(w) + '\n';
	text += "GAUSS_Ri                 = " + tabList(r) + '\n';
	return text;
}


std::string transferPreV6SPModel(const std::string & line) {
	WordReader reader(line);
	double kScale = 0, sp = 0, pCmax = 0;
	bool unsat = false, useAdsorption = false;
	unsigned int n = 0;
	std::string text = "TYPE = SERIAL_PARALLEL\n";
	if (!reader.readNumber(kScale))
		return std::string();
	text += "SP_KScale           = " + KOR::val2string(kScale) + '\n';
	if (!reader.readNumber(sp))
		return std::string();
	text += "SP_SP               = " + KOR::val2string(sp) + '\n';
	if (!reader.readFlag(unsat))
		return std::string();
	text += std::string("SP_UNSAT         = ") + (unsat ? "true" : "false") + '\n';
	if (!reader.readFlag(useAdsorption))
		return std::string();
	text += std::string("SP_UseAdsorption    = ") + (useAdsorption ? "true" : "false") + '\n';
	if (!reader.readNumber(pCmax))
		return std::string();
	text += "SP_pCmax            = " + KOR::val2string(pCmax) + '\n';
	if (!reader.readCount(n))
		return std::string();
	if (n == 0)
		return text;

	// the pairs are stored only as far as the line holds them, whatever the count says
	std::vector<double> theta, kl;
	for (unsigned int k = 0; k < n; ++k) {
		double t = 0, k_l = 0;
		if (!reader.readNumber(t) || !reader.readNumber(k_l))
			return std::string();
		theta.push_back(t);
		kl.push_back(k_l);
	}
	text += "SP_ThetaLAdditional    = " + tabList(theta) + '\n';
	text += "SP_Kl                  = " + tabList(kl) + '\n';
	return text;
}

} // namespace MM
