#include "HyrReportHelperFunctions.h"

#include <QString>

#include <QtVela_Assert.h>
#include <QtVela_Locale.h>

#include "HyrReportBase.h"
#include "HyrReportLocationClimate.h"
#include "HyrReportSettings.h"

HyrReportSettings & reportSettings(const QtVela::Report * report) {
	HyrReportSettings * derivedSettings = dynamic_cast<HyrReportSettings *>(report->settings());
	QTVELA_ASSERT(derivedSettings != nullptr);
	return *derivedSettings;
}


const HYGRION::Project & reportProject(const QtVela::Report * report) {
	const HYGRION::Project * project = nullptr;
	if (const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report))
		project = base->m_project;
	else if (const HyrReportLocationClimate * climate = dynamic_cast<const HyrReportLocationClimate *>(report))
		project = climate->m_project;
	QTVELA_ASSERT(project != nullptr);
	return *project;
}


const HyrReportProjectHelper & reportProjectHelper(const QtVela::Report * report) {
	const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report);
	QTVELA_ASSERT(base != nullptr);
	return base->m_projectHelper;
}


QString reportNumber(double value, char format, int precision) {
	if (format == 'g' && precision < 0)
		precision = QLocale::FloatingPointShortest;
	QString text = QtVela::Locale().toString(value, format, precision);
	// the locales write the exponent as "E"
	text.replace(QLatin1Char('E'), QLatin1Char('e'));
	return text;
}
