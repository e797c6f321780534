// The INIT section of a version-5 project: balance equations, simulation time and salt model.
#include "HyrProjectImportDialog.h"

#include <algorithm>
#include <set>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

#include <HYGRION_KeywordList.h>

#include <HM_Model.h>

#include "HyrImportKeywordUtils.h"

std::string HyrProjectImportDialog::balanceEquationModule(const KeywordLines & lines) {
	const char * const FUNC_ID = "[HyrProjectImportDialog::importInit]";
	const std::string line = findKeywordLine(lines, "BALANCE_EQUATIONS");
	if (line.empty())
		throw KOR::Exception("Missing keyword 'BALANCE_EQUATIONS' in section INIT: the balance equations to compute are not known.",
							 FUNC_ID);
	// the words of the four balance equations; every other word is named, each once
	const std::set<std::string> KNOWN = { "ENERGY", "AIR", "MOISTURE", "SALT" };
	std::set<std::string> words;
	std::set<std::string> unknown;
	for (const std::string & word : valueWords(keywordValue(line))) {
		if (KNOWN.count(word) > 0)
			words.insert(word);
		else if (unknown.insert(word).second)
			logError(tr("Unknown balance equation '%1' in line '%2', ignored.").arg(htmlEscaped(word), htmlEscaped(line)));
	}
	if (words.empty())
		throw KOR::Exception(KOR::FormatString("Line '%1' names none of the balance equations ENERGY, AIR, MOISTURE and SALT.")
							 .arg(line), FUNC_ID);

	// salt brings heat and moisture along
	std::string module = "BE";
	if (words.count("ENERGY") > 0)
		module += "Heat";
	if (words.count("AIR") > 0)
		module += "Air";
	if (words.count("MOISTURE") > 0)
		module += "Moisture";
	if (words.count("SALT") > 0) {
		module = "BEHeatMoistureSalt";
		// the salt module computes no air flow
		if (words.count("AIR") > 0)
			logError(tr("Balance equation 'AIR' in line '%1' is no part of the module %2, ignored.")
				.arg(htmlEscaped(line), htmlEscaped(module)));
	}
	const std::vector<std::string> offered = HYGRION_MODEL::Model::balanceEquationModules();
	if (std::find(offered.begin(), offered.end(), module) == offered.end())
		throw KOR::Exception(KOR::FormatString("The balance equations of line '%1' make the module '%2', which the solver does not offer.")
							 .arg(line).arg(module), FUNC_ID);
	return module;
}


void HyrProjectImportDialog::importInit() {
	const char * const FUNC_ID = "[HyrProjectImportDialog::importInit]";
	const KeywordLines & lines = m_sections[S_INIT];
	HYGRION::Init & init = m_project.m_init;

	init.m_balanceEquationModule = balanceEquationModule(lines);
	logInfo(tr("Balance equation module: %1").arg(htmlEscaped(init.m_balanceEquationModule)));

	HYGRION::Interval & interval = init.m_interval;
	try {
		const std::string startTime = findKeywordValue(lines, "START_TIME");
		if (!startTime.empty())
			interval.m_para[HYGRION::Interval::P_START].value = KOR::string2val<double>(startTime);
		const std::string startYear = findKeywordValue(lines, "START_YEAR");
		if (!startYear.empty())
			init.m_intPara[HYGRION::Init::SIP_START_YEAR].value = KOR::string2val<int>(startYear);
		// a text without number or unit leaves the duration as it was (and the line is named)
		setParameterFromLine(interval.m_para[HYGRION::Interval::P_DURATION],
							 HYGRION::KeywordList::Keyword("Interval::para_t", HYGRION::Interval::P_DURATION), lines,
							 "DURATION", HYGRION::KeywordList::Unit("Interval::para_t", HYGRION::Interval::P_DURATION));

		const KOR::Parameter & d = interval.m_para[HYGRION::Interval::P_DURATION];
		// an unset duration has no unit to be written in
		const QString durationText = d.IO_unit == KOR::Unit()
			? tr("not set")
			: QString::fromStdString(KOR::trim_copy(KOR::Time::format_time_difference(d.value, d.IO_unit.name(), true)));
		logInfo(tr("Simulation time: start in year %1, at %2 s, duration %3")
			.arg(init.m_intPara[HYGRION::Init::SIP_START_YEAR].value)
			.arg(interval.m_para[HYGRION::Interval::P_START].value)
			.arg(htmlEscaped(durationText.toStdString())));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error converting simulation interval.", FUNC_ID);
	}

	// taken as written: a version-5 placeholder such as "$(PROJECT_DIR)" stays
	init.m_modelSettingsSalt.m_saltDatabase = KOR::Path(findKeywordValue(lines, "SALT_DATABASE"));
	init.m_modelSettingsSalt.m_saltSpeciesIDs = findKeywordValue(lines, "SALT_SPECIES_IDS");
}
