/*
 * Checks the texts that HyrInterfaceData returns for integer type values, first against a table of
 * expected strings and then with a translator installed. In the first test a table row pairs a
 * text function with its expected texts and its fallback, and one loop runs the same checks on all
 * rows. The second test takes texts before, during and after the time a bracketing translator is
 * installed, which shows when the translation happens. That translator is application-wide state,
 * so it has to be gone again before the closing comparisons.
 */
#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include "HyrInterfaceData.h"

namespace {

/*! One text function with every listed text in value order and its fallback. */
struct Operation {
	// Used for the failure trace only, so it may carry a suffix such as "(IndoorWTA)" to tell
	// apart two rows that test the same function.
	const char *						m_name;
	// std::function lets plain function addresses and lambdas share one table. The two-argument
	// WTA functions need a lambda that fixes the first argument at 3 or 4, leaving the model value
	// as the only parameter.
	std::function<QString(int)>			m_function;
	// The index is the value passed to the function, so the order matters: the text at index 2 is
	// expected for value 2. The size also sets the first value that must give the fallback.
	std::vector<const char *>			m_texts;
	// Expected for -1 and for the value equal to the size of m_texts.
	const char *						m_fallback;
};

/*! Translates every text of the context "HyrInterfaceData" to "<" + text + ">". */
class BracketTranslator : public QTranslator {
public:
	// Qt asks installed translators in turn and takes the first result that is not null. The
	// brackets make it visible in a result that the text went through this lookup.
	QString translate(const char * context, const char * sourceText, const char * /*disambiguation*/,
					  int /*n*/) const override
	{
		// Wrapping the context in QByteArray compares characters, where == on two char pointers
		// would compare addresses. The null test must stay in front of the dereference of
		// sourceText.
		if (QByteArray(context) == "HyrInterfaceData" && sourceText != nullptr && *sourceText != '\0')
			return "<" + QString::fromUtf8(sourceText) + ">";
		// A null string means "no translation here", so Qt goes on to other translators and
		// finally to the source text. Texts of other contexts thus stay unchanged.
		return QString();
	}
	// The base class reports empty as long as no translation data is loaded, and installTranslator
	// returns false for an empty translator. Without this override the ASSERT_TRUE on installation
	// would fail.
	bool isEmpty() const override { return false; }
};

// The indoor, outdoor and ground fallbacks are shared by the name row and the description row of
// their group, as both functions return the same string there.
const char * const INDOOR_FALLBACK = "Unkown indoor interface type";
const char * const OUTDOOR_FALLBACK = "Unkown outdoor interface type";
const char * const GROUND_FALLBACK = "Unkown ground interface type";

} // namespace


TEST(HyrInterfaceData, EveryValueHasItsTextAndOthersTheFallback) {
	// Strings are compared exactly, including case and the final period. A text changed in
	// HyrInterfaceData needs the same change here, and a new value needs its text at the matching
	// index.
	const std::vector<Operation> operations = {
		{ "basicTypeName", &HyrInterfaceData::basicTypeName,
		  { "Simplified surface for indoor", "Simplified surface for outdoor", "Detailed surface",
			"Simplified surface for ground contact", "External data source (FMU)" },
		  "Unkown basic interface type" },
		{ "indoorPresetName", &HyrInterfaceData::indoorPresetName,
		  { "DIN 4108-3 2001, heat flow downwards", "DIN 4108-3 2001, heat flow horizontal/upwards", "DIN 4108-3 2014",
			"WTA 6.2 2014 adaptive indoor climate", "WTA 6.2 2025 adaptive indoor climate",
			"ASHRAE 160 simplified indoor climate", "ASHRAE 160 intermediate indoor climate",
			"User-defined indoor climate" },
		  INDOOR_FALLBACK },
		{ "indoorPresetDescription", &HyrInterfaceData::indoorPresetDescription,
		  { "Indoor conditions with constant climate. Heat exchange coefficient for downward heatflow according DIn 4108-3 2001. Only for thermal simulations.",
			"Indoor conditions with constant climate. Heat exchange coefficient for horizontal and upward heatflow according DIN 4108-3 2001. Only for thermal simulations.",
			"Indoor conditions with constant climate according DIN 4108-3 2014. Only for thermal simulations.",
			"Adaptive indoor conditions with climate depending on ambient temperature according WTA 6.2 from 2014. This model is also recommended according ISO 15026-2023 and DIN 4108-3-2024.",
			"Adaptive indoor conditions with climate depending on ambient temperature and relative humidity according WTA 6.2 from 2025.",
			"Adaptive indoor conditions according ASHRAE 160 simplified method. Indoor relative humidity follows Table 4-2 and indoor temperature follows Table 4-1.",
			"Adaptive indoor conditions according ASHRAE 160 intermediate method. Indoor humidity is derived from moisture generation, ventilation and HVAC assumptions.",
			"Indoor conditions with constant climate. Values can be given by the user." },
		  INDOOR_FALLBACK },
		{ "outdoorPresetName", &HyrInterfaceData::outdoorPresetName,
		  { "DIN 4108 constant climate", "Location climate", "ASHRAE 160 outdoor" },
		  OUTDOOR_FALLBACK },
		{ "outdoorPresetDescription", &HyrInterfaceData::outdoorPresetDescription,
		  { "Constant outdoor temperature and relative humidity.",
			"Outdoor conditions using the location climate data. One can select which boundary flux is possible.",
			"ASHRAE 160 outdoor climate model based on location climate data. The dedicated ASHRAE 160 rain formulation can be configured separately." },
		  OUTDOOR_FALLBACK },
		{ "groundPresetName", &HyrInterfaceData::groundPresetName,
		  { "DIN 4108 B2, depth > 1 m", "DIN 4108-3, depth < 1 m", "DIN 4108-3, critical ground assumption",
			"WTA 6.2 2025 ground climate" },
		  GROUND_FALLBACK },
		{ "groundPresetDescription", &HyrInterfaceData::groundPresetDescription,
		  { "Constant ground temperature and relative humidity according DIN 4108 B2 for depths greater than 1 m.",
			"Ground contact for depth of less than 1m according DIN 4108-3 D.2.4.",
			"Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4.",
			"Ground climate model according WTA 6.2 (2025)." },
		  GROUND_FALLBACK },
		{ "wtaModelName(IndoorWTA)", [](int v) { return HyrInterfaceData::wtaModelName(3, v); },
		  { "WTA 6.2 2014 indoor climate model for low moisture load",
			"WTA 6.2 2014 indoor climate model for normal moisture load",
			"WTA 6.2 2014 indoor climate model for increased moisture load (plus 5%)",
			"WTA 6.2 2014 indoor climate model for high moisture load",
			"User-defined values for WTA 6.2 2014 model" },
		  "Unkown indoor WTA interface type" },
		{ "wtaModelName(IndoorWTA2025)", [](int v) { return HyrInterfaceData::wtaModelName(4, v); },
		  { "WTA 6.2 2025 indoor climate model for low moisture load",
			"WTA 6.2 2025 indoor climate model for normal moisture load",
			"WTA 6.2 2025 indoor climate model for increased moisture load",
			"WTA 6.2 2025 indoor climate model for high moisture load",
			"User-defined values for WTA 6.2 2025 model" },
		  "Unkown indoor WTA interface type" },
		{ "wtaModelDescription(IndoorWTA)", [](int v) { return HyrInterfaceData::wtaModelDescription(3, v); },
		  { "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for low moisture load.",
			"WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for normal moisture load.",
			"WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for increased moisture load (plus 5%). This model should be used for assessments according ISO 15026-2023 and DIN 4108-3-2024 D3",
			"WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for high moisture load.",
			"User-defined values for WTA 6.2 2014 model." },
		  "Unkown indoor WTA interface type." },
		{ "wtaModelDescription(IndoorWTA2025)", [](int v) { return HyrInterfaceData::wtaModelDescription(4, v); },
		  { "WTA 6.2 2025 indoor climate model for low moisture load.",
			"WTA 6.2 2025 indoor climate model for normal moisture load.",
			"WTA 6.2 2025 indoor climate model for increased moisture load. This model should be used for assessments.",
			"WTA 6.2 2025 indoor climate model for high moisture load.",
			"User-defined values for WTA 6.2 2025 model." },
		  "Unkown indoor WTA interface type." },
		{ "ashrae160OccupancyName", &HyrInterfaceData::ashrae160OccupancyName,
		  { "Residential moisture generation", "User-defined moisture generation" },
		  "Unkown ASHRAE 160 occupancy type" },
		{ "ashrae160OccupancyDescription", &HyrInterfaceData::ashrae160OccupancyDescription,
		  { "Residential moisture generation according ASHRAE 160 Table 4-3 based on bedroom count, with optional additional moisture from a jetted tub.",
			"User-defined moisture generation rate entered directly as m_dot." },
		  "Unkown ASHRAE 160 occupancy type." },
		{ "ashrae160VentilationName", &HyrInterfaceData::ashrae160VentilationName,
		  { "Default ventilation, standard construction", "Default ventilation, airtight construction",
			"User-defined ventilation" },
		  "Unkown ASHRAE 160 ventilation type" },
		{ "ashrae160VentilationDescription", &HyrInterfaceData::ashrae160VentilationDescription,
		  { "Use the ASHRAE 160 default ventilation rate for standard construction, corresponding to 0.2 air changes per hour.",
			"Use the ASHRAE 160 default ventilation rate for airtight construction, corresponding to 0.1 air changes per hour.",
			"Use a user-defined ventilation input. This can later be provided either as ACH together with building volume or directly as Q." },
		  "Unkown ASHRAE 160 ventilation type." },
		{ "fmuTypeDescription", &HyrInterfaceData::fmuTypeDescription,
		  { "External thermal interface exchanging temperature-related quantities only.",
			"External hygrothermal interface exchanging temperature, humidity and optional moisture fluxes." },
		  "Unkown FMU interface type" },
	};
	for (const Operation & op : operations) {
		// Adds the row's name to failure messages, since the expectations below are the same
		// source lines for all rows.
		SCOPED_TRACE(op.m_name);
		// Counts in int because the functions take int; the printed v then tells which value
		// failed.
		for (int v = 0; v < static_cast<int>(op.m_texts.size()); ++v)
			EXPECT_EQ(op.m_function(v), QString::fromUtf8(op.m_texts[static_cast<std::size_t>(v)])) << v;
		// The two nearest values outside the range: -1 below, the text count above. With the five
		// basic type names, 0 to 4 give texts and 5 gives the fallback. A value added to a
		// function without a text here makes the upper check fail.
		EXPECT_EQ(op.m_function(-1), op.m_fallback);
		EXPECT_EQ(op.m_function(static_cast<int>(op.m_texts.size())), op.m_fallback);
	}

	// spot checks named in the contract
	EXPECT_EQ(HyrInterfaceData::basicTypeName(5), "Unkown basic interface type");
	// Two occupancy texts exist, so 2 is the first value past them. The name and description
	// fallbacks differ just in the final period.
	EXPECT_FALSE(HyrInterfaceData::ashrae160OccupancyName(2).endsWith('.'));
	EXPECT_TRUE(HyrInterfaceData::ashrae160OccupancyDescription(2).endsWith('.'));
	// the WTA texts exist only for the two WTA indoor climates
	for (int indoor : { -1, 0, 2, 5, 7, 8 }) {
		// The list leaves out 3 and 4, the two values that have WTA texts, and includes -1 and 8,
		// which lie outside the eight indoor presets.
		EXPECT_TRUE(HyrInterfaceData::wtaModelName(indoor, 0).isEmpty()) << indoor;
		// Model 7 is beyond the five WTA texts, yet the result is empty and not the fallback: the
		// indoor value decides first.
		EXPECT_TRUE(HyrInterfaceData::wtaModelDescription(indoor, 7).isEmpty()) << indoor;
	}
	// The counterpart: with indoor value 4 the same model 7 does reach the fallback.
	EXPECT_EQ(HyrInterfaceData::wtaModelName(4, 7), "Unkown indoor WTA interface type");
}


TEST(HyrInterfaceData, TextsFollowTheLanguageOfTheMoment) {
	// Both strings must be fetched before the translator is installed, as they are compared at the
	// end with the untranslated texts.
	const QString before = HyrInterfaceData::groundPresetName(1);
	const QString fallbackBefore = HyrInterfaceData::fmuTypeDescription(9);
	BracketTranslator translator;
	// ASSERT ends the test at once if installing fails, because the bracketed expectations below
	// would have no meaning then.
	ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
	EXPECT_EQ(HyrInterfaceData::groundPresetName(1), "<DIN 4108-3, depth < 1 m>");
	// Value 9 is past the two FMU texts, so this covers the translation of a fallback as well.
	EXPECT_EQ(HyrInterfaceData::fmuTypeDescription(9), "<Unkown FMU interface type>");
	EXPECT_EQ(HyrInterfaceData::wtaModelName(3, 2), "<WTA 6.2 2014 indoor climate model for increased moisture load (plus 5%)>");
	// an empty result stays empty, it is no text to translate
	EXPECT_EQ(HyrInterfaceData::wtaModelName(1, 2), "");
	// Has to come before the last comparison, which expects the unbracketed text again from a
	// fresh call.
	QCoreApplication::removeTranslator(&translator);
	// texts handed out earlier keep their language
	EXPECT_EQ(before, "DIN 4108-3, depth < 1 m");
	EXPECT_EQ(fallbackBefore, "Unkown FMU interface type");
	// Fetched anew after removal, this equals the first result, so the function did not hold on to
	// the bracketed text from the call in between.
	EXPECT_EQ(HyrInterfaceData::groundPresetName(1), before);
}
