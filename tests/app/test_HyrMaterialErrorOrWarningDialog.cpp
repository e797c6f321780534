/*
 * Checks the texts and the HTML report that the dialog builds from material check findings. Most
 * tests call its static functions directly: finding() packs plain numbers into a result,
 * resultText() or findingText() turns one result into a line, and reportHtml() joins a list of
 * them into five sections, four of which end in a summary. Expected strings are spelled out in
 * full, so a change of wording, blanks or markup in the dialog shows up here. The last test opens
 * the dialog itself and drives it with a script. The German test changes the translation of the
 * entire application and has to undo that before it compares anything.
 */
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <MM_Utils.h>

#include "AppTestSupport.h"
#include "HyrMaterialErrorOrWarningDialog.h"
#include "MaterialEditorFixture.h"

namespace {

// The text functions are static, so a test needs no dialog object to use them; only
// DialogShowsTheReportModally creates one.
typedef HyrMaterialErrorOrWarningDialog Dialog;
typedef MM::ErrorOrWarning EW;

/*! A finding: flags from the severity (3 error, 2 potential error, 1 warning, 0 valid). */
EW finding(int severity, unsigned int type, unsigned int code, unsigned int related = MM::NUM_FPT,
		   unsigned int condition = EW::NO_MODEL_OPTION)
{
	// The severity is stored as two flags, error first and warning second: 3 gives true/false, 2
	// gives true/true, 1 gives false/true and 0 gives false/false. The constructor takes the code
	// before the type, the reverse of this function's own parameters. The casts let the tables
	// hold plain numbers, including values for which the dialog has no text. The message starts
	// out empty; a test that needs one sets m_message afterwards.
	return EW(severity == 3 || severity == 2, severity == 2 || severity == 1, static_cast<EW::ErrorType>(code),
			  static_cast<MM::FunctionParameterType>(type), static_cast<MM::FunctionParameterType>(related), std::string(),
			  static_cast<EW::ModelOption>(condition));
}

/*! One row of the text tables: an error of 'type' with 'code' and 'related' (37: none). */
struct TextCase {
	// Number of the MM::FunctionParameterType that the finding is about. The rows depend on the
	// numeric values of that enumeration, so inserting an enumerator in the middle would shift the
	// meaning of the rows behind it.
	unsigned int	m_type;
	unsigned int	m_code;
	// Takes part in the choice of the text. Type 9 with code 6 gives the sentence about the
	// function calculated from the moisture storage function when the related type is 4, and plain
	// "Function is not monotonic." when it is NONE.
	unsigned int	m_related;
	// Complete line with its prefix, compared character by character. UTF-8, because toStdString()
	// returns UTF-8 and one row contains a degree sign.
	const char *	m_text;
};

// Same value as the default of finding()'s related parameter. It has to be written out where a
// condition follows, since the condition is the last parameter.
const unsigned int NONE = MM::NUM_FPT;

} // namespace


// Every row of the five text tables, as an error (prefix "Error in "); a row that needs a
// related type is given that type.
TEST(HyrMaterialErrorOrWarningDialog, CheckTextsOfEveryTableRow) {
	// Rows are grouped by the section of the report in which the type appears. Where a type and
	// code occur more than once, the related type tells the rows apart: type 21 with code 17 has
	// one text for 19, another for 20 and a general one for NONE. A new text in the dialog needs
	// its own row here, because the loop below checks just what is listed.
	const std::vector<TextCase> cases = {
		// thermal storage
		{ 3, 9, NONE, "Error in function U(T). Function not valid." },
		{ 3, 24, NONE, "Error in function U(T). Exist and is valid." },
		{ 23, 17, NONE, "Error in base parameter cet (heat capacity). No value given." },
		{ 23, 24, NONE, "Error in base parameter cet (heat capacity). Exist and is valid." },
		{ 24, 17, NONE, "Error in base parameter rho (bulk density). No value given." },
		{ 24, 24, NONE, "Error in base parameter rho (bulk density). Exist and is valid." },
		// thermal transport
		{ 0, 0, 18, "Error in function Lambda(Thetal). First Lambda value should be base parameter Lambda_Dry." },
		{ 0, 1, NONE, "Error in function Lambda(Thetal). First Thetal value should be 0." },
		{ 0, 3, 16, "Error in function Lambda(Thetal). Last Thetal value should be Theta_Eff." },
		{ 0, 9, NONE, "Error in function Lambda(Thetal). Function not valid." },
		{ 0, 24, NONE, "Error in function Lambda(Thetal). Exist and is valid." },
		{ 1, 0, 18, "Error in function Lambda(ThetaIce). First Lambda value should be base parameter Lambda_Dry." },
		{ 1, 9, NONE, "Error in function Lambda(ThetaIce). Function not valid." },
		{ 1, 24, NONE, "Error in function Lambda(ThetaIce). Exist and is valid." },
		{ 2, 4, 18, "Error in function Lambda(T). Lambda value at 23°C should be base parameter Lambda_Dry." },
		{ 2, 9, NONE, "Error in function Lambda(T). Function not valid." },
		{ 2, 24, NONE, "Error in function Lambda(T). Exist and is valid." },
		{ 18, 17, NONE, "Error in base parameter Lambda_Dry (thermal conductivity of dry material). No value given." },
		{ 18, 18, NONE, "Error in base parameter Lambda_Dry (thermal conductivity of dry material). Given base parameter Lambda is wrong (< 1.0e-20)." },
		{ 18, 24, NONE, "Error in base parameter Lambda_Dry (thermal conductivity of dry material). Exist and is valid." },
		// moisture storage
		{ 5, 0, 16, "Error in function Thetal(pc). First Thetal value is wrong. It should be Theta_Eff." },
		{ 5, 1, NONE, "Error in function Thetal(pc). First pc value is wrong. It should be 0." },
		{ 5, 2, NONE, "Error in function Thetal(pc). Last Thetal value is wrong. It should be 0." },
		{ 5, 5, 16, "Error in function Thetal(pc). Function exist but base parameter Theta_Eff doesn't exist." },
		{ 5, 6, NONE, "Error in function Thetal(pc). Function is not monotonic." },
		{ 5, 7, NONE, "Error in function Thetal(pc). The high-moisture transition may cause very small solver time steps." },
		{ 5, 9, NONE, "Error in function Thetal(pc). Function not valid." },
		{ 5, 24, NONE, "Error in function Thetal(pc). Exist and is valid." },
		{ 6, 1, NONE, "Error in function pc(Thetal). First Thetal value is wrong. It should be 0." },
		{ 6, 2, NONE, "Error in function pc(Thetal). Last pc value is wrong. It should be 0." },
		{ 6, 3, 16, "Error in function pc(Thetal). Last Thetal value is wrong. It should be Theta_Eff" },
		{ 6, 5, 16, "Error in function pc(Thetal). Function exist but base parameter Theta_Eff doesn't exist." },
		{ 6, 6, NONE, "Error in function pc(Thetal). Function is not monotonic." },
		{ 6, 7, NONE, "Error in function pc(Thetal). The high-moisture transition may cause very small solver time steps." },
		{ 6, 9, NONE, "Error in function pc(Thetal). Function not valid." },
		{ 6, 24, NONE, "Error in function pc(Thetal). Exist and is valid." },
		{ 7, 6, NONE, "Error in function RH(Thetal). Function is not monotonic." },
		{ 7, 7, NONE, "Error in function RH(Thetal). The high-moisture transition may cause very small solver time steps." },
		{ 7, 9, NONE, "Error in function RH(Thetal). Function not valid." },
		{ 7, 24, NONE, "Error in function RH(Thetal). Exist and is valid." },
		{ 8, 6, NONE, "Error in function Thetal(RH). Function is not monotonic." },
		{ 8, 7, NONE, "Error in function Thetal(RH). The high-moisture transition may cause very small solver time steps." },
		{ 8, 9, NONE, "Error in function Thetal(RH). Function not valid." },
		{ 8, 24, NONE, "Error in function Thetal(RH). Exist and is valid." },
		{ 9, 3, 26, "Error in function mwu(T). Last temperature value is wrong. It should be 273.15K." },
		{ 9, 6, 4, "Error in function mwu(T). Function calculated from moisture storage function is not monotonic. Create an own mwu(T) function." },
		{ 9, 6, NONE, "Error in function mwu(T). Function is not monotonic." },
		{ 9, 9, NONE, "Error in function mwu(T). Function not valid." },
		{ 9, 24, NONE, "Error in function mwu(T). Exist and is valid." },
		{ 16, 17, NONE, "Error in base parameter Theta_Eff. Base parameter not given." },
		{ 16, 24, NONE, "Error in base parameter Theta_Eff. Exist and is valid." },
		{ 17, 16, 16, "Error in base parameter Theta_Por. Theta_Por is smaller than Theta_Eff." },
		{ 17, 17, 14, "Error in base parameter Theta_Por. Base parameter not given and vapor transport function exist." },
		{ 17, 17, NONE, "Error in base parameter Theta_Por. Base parameter not given." },
		{ 17, 24, NONE, "Error in base parameter Theta_Por. Exist and is valid." },
		{ 28, 13, NONE, "Error in model GAUSS. Model not valid." },
		{ 28, 14, NONE, "Error in model GAUSS. This model is used in order to create a moisture storage function." },
		{ 28, 24, NONE, "Error in model GAUSS. Exist and is valid." },
		{ 29, 11, NONE, "Error in model vanGenuchten. Model is given but not supported." },
		{ 29, 24, NONE, "Error in model vanGenuchten. Exist and is valid." },
		{ 30, 12, NONE, "Error in moisture storage model. More than one moisture storage model is given but only one is possible." },
		{ 30, 24, NONE, "Error in moisture storage model. Exist and is valid." },
		{ 31, 22, NONE, "Error in moisture storage section. No moisture storage exist (no function and no model)." },
		{ 31, 24, NONE, "Error in moisture storage section. Exist and is valid." },
		{ 32, 18, 16, "Error in material set as air. Material is set as air but a Theta_Eff is given." },
		{ 32, 24, NONE, "Error in material set as air. Exist and is valid." },
		// moisture transport
		{ 10, 1, NONE, "Error in function Kl(Thetal). First Thetal value is wrong. It should be 0." },
		{ 10, 2, 19, "Error in function Kl(Thetal). Last Kl value is wrong. It should be Kl_Eff" },
		{ 10, 3, 16, "Error in function Kl(Thetal). Last Thetal value is wrong. It should be Theta_Eff" },
		{ 10, 6, NONE, "Error in function Kl(Thetal). Function is not monotonic." },
		{ 10, 9, NONE, "Error in function Kl(Thetal). Function not valid." },
		{ 10, 24, NONE, "Error in function Kl(Thetal). Exist and is valid." },
		{ 11, 1, NONE, "Error in function Dl(Thetal). First Thetal value is wrong. It should be 0." },
		{ 11, 2, 20, "Error in function Dl(Thetal). Last Dl value is wrong. It should be Dl_Eff" },
		{ 11, 3, 16, "Error in function Dl(Thetal). Last Thetal value is wrong. It should be Theta_Eff" },
		{ 11, 6, NONE, "Error in function Dl(Thetal). Function is not monotonic." },
		{ 11, 9, NONE, "Error in function Dl(Thetal). Function not valid." },
		{ 11, 24, NONE, "Error in function Dl(Thetal). Exist and is valid." },
		{ 12, 19, NONE, "Error in liquid transport function. Material is not water tight and no transport function is given." },
		{ 12, 24, NONE, "Error in liquid transport function. Exist and is valid." },
		{ 13, 0, 22, "Error in function Kv(Thetal). First Kv value is wrong. It should be related to base parameter my_dry." },
		{ 13, 1, NONE, "Error in function Kv(Thetal). First Thetal value is wrong. It should be 0." },
		{ 13, 3, 17, "Error in function Kv(Thetal). Last Thetal value is wrong. It should be Theta_Por." },
		{ 13, 9, NONE, "Error in function Kv(Thetal). Function not valid." },
		{ 13, 24, NONE, "Error in function Kv(Thetal). Exist and is valid." },
		{ 19, 17, NONE, "Error in base parameter Kl_Eff. Base parameter not given." },
		{ 19, 24, NONE, "Error in base parameter Kl_Eff. Exist and is valid." },
		{ 20, 17, NONE, "Error in base parameter Dl_Eff. Base parameter not given." },
		{ 20, 24, NONE, "Error in base parameter Dl_Eff. Exist and is valid." },
		{ 21, 17, 19, "Error in base parameter Aw. Base parameter not given but Kleff exist. Change of liquid transport function by using Aw not possible" },
		{ 21, 17, 20, "Error in base parameter Aw. Base parameter not given but Dleff exist. Change of liquid transport function by using Aw not possible" },
		{ 21, 17, NONE, "Error in base parameter Aw. Base parameter not given." },
		{ 21, 24, NONE, "Error in base parameter Aw. Exist and is valid." },
		{ 22, 17, 13, "Error in base parameter my_dry (water vapor diffusion resistance factor for dry material). Material is not vapor tigth but base parameter not given and no vapor transport function exist." },
		{ 22, 24, NONE, "Error in base parameter my_dry (water vapor diffusion resistance factor for dry material). Exist and is valid." },
		{ 33, 18, 22, "Error in flag VAPOR_TIGHT. Material is vapor tigth but my_dry is given." },
		{ 33, 24, NONE, "Error in flag VAPOR_TIGHT. Exist and is valid. No vapor transport will be calculated." },
		{ 34, 18, 19, "Error in flag WATER_TIGHT. Material is water tigth but KlEff is given." },
		{ 34, 18, 21, "Error in flag WATER_TIGHT. Material is water tigth but function Aw is given." },
		{ 34, 18, 10, "Error in flag WATER_TIGHT. Material is water tigth but function Kl(Thetal) is given." },
		{ 34, 18, 11, "Error in flag WATER_TIGHT. Material is water tigth but function Dl(Thetal) is given." },
		{ 34, 24, NONE, "Error in flag WATER_TIGHT. Exist and is valid. No liquid water transport will be calculated." },
		{ 36, 18, 16, "Error in flag WATER_TIGHT and VAPOR_TIGHT. Material is moisture tigth Theta_Eff is given." },
		{ 36, 18, 5, "Error in flag WATER_TIGHT and VAPOR_TIGHT. Material is moisture tigth but function Thetal(pc) is given." },
		{ 36, 18, 8, "Error in flag WATER_TIGHT and VAPOR_TIGHT. Material is moisture tigth but function Thetal(RH) is given." },
		{ 36, 24, NONE, "Error in flag WATER_TIGHT and VAPOR_TIGHT. Exist and is valid. No moisture storage and transport will be calculated." },
		// air transport
		{ 15, 0, 25, "Error in function Kg(Thetal). First Kg value is wrong. It should be base parameter Kg_dry." },
		{ 15, 1, NONE, "Error in function Kg(Thetal). First Thetal value is wrong. It should be 0." },
		{ 15, 3, 17, "Error in function Kg(Thetal). Last Thetal value is wrong. It should be Theta_Por." },
		{ 15, 4, NONE, "Error in function Kg(Thetal). One Kg value is smaller than 0." },
		{ 15, 9, NONE, "Error in function Kg(Thetal). Function not valid." },
		{ 15, 24, NONE, "Error in function Kg(Thetal). Exist and is valid." },
		{ 25, 17, NONE, "Error in base parameter Kg_dry (air permeability of dry material). Material is not air tigth but base parameter not given." },
		{ 25, 18, 35, "Error in base parameter Kg_dry (air permeability of dry material). Material is air tigth but base parameter is given." },
		{ 25, 18, NONE, "Error in base parameter Kg_dry (air permeability of dry material). Material is not air tigth but base parameter is smaller than 1.0e-20." },
		{ 25, 21, NONE, "Error in base parameter Kg_dry (air permeability of dry material). Material is not air tigth but base parameter Kg and no transport function is given." },
		{ 25, 24, NONE, "Error in base parameter Kg_dry (air permeability of dry material). Exist and is valid." },
		{ 35, 24, NONE, "Error in flag AIR_TIGHT. Exist and is valid." }
	};
	for (const TextCase & c : cases) {
		// EXPECT instead of ASSERT lets the loop go on after a mismatch, so one run reports all
		// differing rows. The three numbers in the message identify the row.
		EXPECT_EQ(Dialog::resultText(finding(3, c.m_type, c.m_code, c.m_related)).toStdString(), c.m_text)
			<< "type " << c.m_type << " code " << c.m_code << " related " << c.m_related;
	}
}


// Covers what the big table leaves out, since that one uses severity 3 and the default condition
// throughout: the other prefixes, types without a description, codes without a text and the texts
// that depend on the condition.
TEST(HyrMaterialErrorOrWarningDialog, PrefixesUnknownTypesAndUnhandledProblems) {
	struct Case {
		// A complete result instead of the numbers of TextCase, because these cases also vary the
		// severity and the condition.
		EW				m_result;
		const char *	m_text;
	};
	// The fallback text prints code and related type as "code:related". Type 5 with code 0 and
	// related 17 gives "0:17", and type 35 with code 17 and no related type gives "17:37", 37
	// being NONE. For type 11 with code 23 the condition matters only together with related type
	// 10; with 12 the same condition ends in "23:12". An undescribed type such as 4 yields a text
	// that starts with a blank and has no prefix, whereas 26 and 37, which belong to no section,
	// yield an empty string.
	const std::vector<Case> cases = {
		// the prefix follows the two flags
		{ finding(3, 24, 17), "Error in base parameter rho (bulk density). No value given." },
		{ finding(2, 24, 17), "Potential error in base parameter rho (bulk density). No value given." },
		{ finding(1, 24, 17), "Warning in base parameter rho (bulk density). No value given." },
		{ finding(0, 24, 24), "Valid base parameter rho (bulk density). Exist and is valid." },
		{ finding(0, 28, 14), "Valid model GAUSS. This model is used in order to create a moisture storage function." },
		// types a section admits but does not describe: the text alone, without prefix
		{ finding(3, 4, 24), " Unknown parameter." },
		{ finding(1, 14, 9), " Unknown parameter." },
		// a related type that no row of the code names
		{ finding(1, 5, 0, 16), "Warning in function Thetal(pc). First Thetal value is wrong. It should be Theta_Eff." },
		{ finding(1, 5, 0, 17), "Warning in function Thetal(pc). Unhandled problem 0:17." },
		// a code that the type does not list
		{ finding(3, 35, 17), "Error in flag AIR_TIGHT. Unhandled problem 17:37." },
		// the condition chooses between the two texts of Dl(Thetal) and Kl(Thetal)
		{ finding(3, 11, 23, 10, EW::KIRCHHOFF_POTENTIAL_OFF),
		  "Error in function Dl(Thetal). Kl(Thetal) is missing although Dl(Thetal) is given. The Kirchhoff-potential calculation must be enabled." },
		{ finding(3, 11, 23, 10, EW::NO_MODEL_OPTION),
		  "Error in function Dl(Thetal). Functions Kl(Thetal) and Dl(Thetal) are given. Only Kl(Thetal) will be used." },
		{ finding(3, 11, 23, 12, EW::KIRCHHOFF_POTENTIAL_OFF), "Error in function Dl(Thetal). Unhandled problem 23:12." },
		// types of no section
		{ finding(3, 26, 24), "" },
		{ finding(3, 37, 17), "" }
	};
	for (const Case & c : cases)
		EXPECT_EQ(Dialog::resultText(c.m_result).toStdString(), c.m_text) << c.m_text;
}


// German: prefix, object text and state text are all translated (no line mixes the two
// languages); the material library's own message, English in every language, stands on a line
// of its own below the line; findingText() gives the object and state text without prefix.
TEST(HyrMaterialErrorOrWarningDialog, GermanLinesWithTheLibrarysMessageBelow) {
	QTranslator german;
	// Stops the test if the translation file can't be loaded; otherwise each German comparison
	// below would fail without showing the cause. The translator is not installed yet at this
	// point, so an early return leaves the application in English.
	ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
	// Translation happens when a text is built, not when it is compared. Every string that should
	// be German must therefore be created between this line and removeTranslator().
	QCoreApplication::installTranslator(&german);
	const QString relation = Dialog::resultText(finding(3, 17, 16, 16));
	const QString missing = Dialog::resultText(finding(3, 16, 17));
	const QString storage = Dialog::resultText(finding(3, 31, 22));
	const QString translated = Dialog::resultText(finding(1, 24, 17));
	const QString unknown = Dialog::resultText(finding(3, 4, 24));
	const QString finding16 = Dialog::findingText(finding(3, 16, 17));
	EW withMessage = finding(3, 16, 17);
	// The angle brackets are there on purpose: they show whether the message is escaped before it
	// goes into the HTML. Unescaped, "<moisture>" would be read as a tag and vanish from the
	// displayed text.
	withMessage.m_message = "Theta_Eff not given! It is necessary for <moisture> storage";
	const QString report = Dialog::reportHtml({ withMessage });
	// Removed before the first comparison, because the translator acts on the whole application
	// and the checks at the end of this test, like the other tests, expect English or
	// language-independent results. The strings built above keep their German text.
	QCoreApplication::removeTranslator(&german);

	EXPECT_EQ(relation.toStdString(), "Fehler in Basisparameter Theta_Por. Theta_Por ist kleiner als Theta_Eff.");
	EXPECT_EQ(missing.toStdString(), "Fehler in Basisparameter Theta_Eff. Basisparameter nicht angegeben.");
	EXPECT_EQ(storage.toStdString(), "Fehler in Abschnitt Feuchtespeicherung. Keine Feuchtespeicherung vorhanden (weder "
									 "Funktion noch Modell).");
	EXPECT_EQ(translated.toStdString(), "Warnung in Basisparameter rho (Rohdichte). Kein Wert angegeben.");
	// The leading blank belongs to the text in German too, as in the English " Unknown
	// parameter.".
	EXPECT_EQ(unknown.toStdString(), " Unbekannter Parameter.");
	// Same finding as 'missing' above, here without "Fehler in ".
	EXPECT_EQ(finding16.toStdString(), "Basisparameter Theta_Eff. Basisparameter nicht angegeben.");
	// The message follows its finding after a line break, in a font element of its own with the
	// same colour, indented by four non-breaking spaces and set in italics. Only this fragment is
	// searched for, since the report also contains headings and summaries.
	EXPECT_TRUE(report.contains("<font color=\"red\">Fehler in Basisparameter Theta_Eff. Basisparameter nicht angegeben."
								"</font color><br><font color=\"red\">&nbsp;&nbsp;&nbsp;&nbsp;<i>Theta_Eff not given! It is "
								"necessary for &lt;moisture&gt; storage</i></font color>")) << report.toStdString();

	// no words for a type of no section, an unknown type or a problem the type does not list
	EXPECT_EQ(Dialog::findingText(finding(3, 27, 17)), "");
	// findingText() returns nothing here, while resultText() answers the same type with " Unknown
	// parameter.". A caller can thus use the empty string to detect that there is nothing to say.
	EXPECT_EQ(Dialog::findingText(finding(3, 4, 17)), "");
	EXPECT_EQ(Dialog::findingText(finding(3, 16, 9)), "");
	// a valid item does not repeat its message
	EW valid = finding(0, 16, 24);
	// The search below covers the complete report, so this word must not occur in any heading,
	// item text or summary either.
	valid.m_message = "fine";
	EXPECT_FALSE(Dialog::reportHtml({ valid }).contains("fine"));
}


TEST(HyrMaterialErrorOrWarningDialog, EmptyListGivesTheFiveHeadingsAndTheSummaries) {
	// Without findings the sections do not all react alike. Thermal storage, thermal transport and
	// vapor transport fall back to their linear approach, but moisture storage and liquid
	// transport report an error, because they need at least one valid item. Air transport has no
	// summary, so its heading is followed directly by the end of the paragraph.
	EXPECT_EQ(Dialog::reportHtml(std::vector<EW>()).toStdString(),
			  "<html><body> <p> <h2>Thermal storage</h2> Linear approach by using cet and rho is used. </p> "
			  "<p> <h2>Thermal transport</h2> Linear approach by using lambda dry and thermal conductivity of water. </p> "
			  "<p> <h2>Moisture storage</h2> Error in moisture section. </p> "
			  "<p> <h2>Moisture transport</h2> Error in liquid transport section.<br> Vapor transport by using linear model with µ_dry. </p> "
			  "<p> <h2>Air transport</h2> </p> </body></html>");
}


// Grouping by section, severity and type; input order within a type; the trailing breaks per
// group; the report built by hand from the rules.
TEST(HyrMaterialErrorOrWarningDialog, ReportGroupsBySectionSeverityAndType) {
	// The order is mixed deliberately, so that a report in input order would fail. Type 17 comes
	// before type 5 here but after it in the report, while the two findings of type 17 keep their
	// sequence: the one with related type 14 first, then the one without.
	const std::vector<EW> results = {
		finding(0, 35, 24),								// air transport, valid
		finding(3, 17, 17, 14),							// moisture storage, errors: type 17 ...
		finding(2, 3, 9, NONE, EW::ICE_FORMING_ON),		// thermal storage, potential error
		finding(3, 5, 9),								// moisture storage, errors: type 5
		finding(3, 17, 17),								// moisture storage, errors: second type 17
		finding(0, 10, 24),								// moisture transport, valid
		finding(3, 24, 17),								// thermal storage, error
		finding(1, 27, 17),								// no section: not shown
		finding(3, 37, 17)								// no section: not shown
	};
	const std::string red = "<font color=\"red\">";
	const std::string end = "</font color>";
	// Each item is followed by " <br> ", and a group normally adds one more "<br> " after its last
	// item. In moisture storage the first two errors therefore end with one break and the third
	// with two. The summaries come from the same list: the invalid type 24 gives the thermal
	// storage error, and the valid type 10 selects the Kl(Thetal) sentence.
	const std::string expected =
		"<html><body> <p> <h2>Thermal storage</h2> "
		+ red + "Error in base parameter rho (bulk density). No value given." + end + " <br> <br> "
		// the potential errors of the thermal storage get no trailing break
		+ "<font color=\"orange\">Potential error in function U(T). Function not valid. Error when ice forming is switched on." + end + " <br> "
		+ "Error in thermal storage section. </p> "
		+ "<p> <h2>Thermal transport</h2> Linear approach by using lambda dry and thermal conductivity of water. </p> "
		+ "<p> <h2>Moisture storage</h2> "
		+ red + "Error in function Thetal(pc). Function not valid." + end + " <br> "
		+ red + "Error in base parameter Theta_Por. Base parameter not given and vapor transport function exist." + end + " <br> "
		+ red + "Error in base parameter Theta_Por. Base parameter not given." + end + " <br> <br> "
		+ "Error in moisture section. </p> "
		+ "<p> <h2>Moisture transport</h2> "
		// the valid items of the moisture and air transport get no trailing break
		+ "<font color=\"black\">Valid function Kl(Thetal). Exist and is valid." + end + " <br> "
		+ "Liquid transport by using Kl(Thetal) function.<br> Vapor transport by using linear model with µ_dry. </p> "
		+ "<p> <h2>Air transport</h2> "
		+ "<font color=\"black\">Valid flag AIR_TIGHT. Exist and is valid." + end + " <br> "
		+ "</p> </body></html>";
	// Comparing the whole string, not fragments, also proves that the findings of types 27 and 37
	// leave no trace.
	EXPECT_EQ(Dialog::reportHtml(results).toStdString(), expected);
}


TEST(HyrMaterialErrorOrWarningDialog, PotentialErrorsEndWithTheirCondition) {
	struct Case {
		// A plain number, so that the table can include 7, for which there is no sentence.
		unsigned int	m_condition;
		const char *	m_line;
	};
	// Type 10 and code 6 stay the same in all rows, so any difference between the lines comes from
	// the condition alone. The closing tag is part of each string; for condition 7 it proves that
	// nothing follows the blank.
	const std::vector<Case> cases = {
		{ 0, "<font color=\"orange\">Potential error in function Kl(Thetal). Function is not monotonic. Error when ice forming is switched on.</font color>" },
		{ 1, "<font color=\"orange\">Potential error in function Kl(Thetal). Function is not monotonic. Error when strict monotonic function check is switched on.</font color>" },
		{ 2, "<font color=\"orange\">Potential error in function Kl(Thetal). Function is not monotonic. Error when air transport is switched on.</font color>" },
		{ 3, "<font color=\"orange\">Potential error in function Kl(Thetal). Function is not monotonic. Error when Kirchhoff-potential calculation is switched off.</font color>" },
		{ 4, "<font color=\"orange\">Potential error in function Kl(Thetal). Function is not monotonic. Unkown condition.</font color>" },
		// an unknown condition leaves the blank alone
		{ 7, "<font color=\"orange\">Potential error in function Kl(Thetal). Function is not monotonic. </font color>" }
	};
	for (const Case & c : cases) {
		// NONE is passed only to reach the condition, the last parameter.
		const QString html = Dialog::reportHtml({ finding(2, 10, 6, NONE, c.m_condition) });
		EXPECT_TRUE(html.contains(QString::fromUtf8(c.m_line))) << c.m_condition << ": " << html.toStdString();
	}
	// errors and warnings carry no condition, whatever their condition field says
	const QString error = Dialog::reportHtml({ finding(3, 10, 6, NONE, 3), finding(1, 10, 9, NONE, 3) });
	// Condition 3 would add the Kirchhoff sentence to a potential error. The tag directly after
	// the full stop shows that an error gets neither a sentence nor an extra blank; the next line
	// checks the same for a warning.
	EXPECT_TRUE(error.contains("<font color=\"red\">Error in function Kl(Thetal). Function is not monotonic.</font color>"));
	EXPECT_TRUE(error.contains("<font color=\"blue\">Warning in function Kl(Thetal). Function not valid.</font color>"));
}


// The summaries count code 24 whatever the flags; each case names the summary it must give.
TEST(HyrMaterialErrorOrWarningDialog, SummariesFollowTheValidItems) {
	struct Case {
		// Holds only the findings that matter for one section. The remaining sections still print
		// the summaries they have for an empty list.
		std::vector<EW>	m_results;
		// Searched for in the entire report. Most of the strings include " </p>", which proves
		// that no further sentence follows in that section; the one ending in "Vapor" checks only
		// the liquid part.
		const char *	m_summary;
	};
	// Valid items are looked up by type, and some take precedence. In thermal transport a valid
	// type 0 adds the moisture content, type 2 the temperature and type 1 the sentence on ice.
	// With type 18 in error and neither 0 nor 2 valid, the section reports an error and the valid
	// type 1 adds nothing. Moisture storage works similarly: a valid type 9 adds the freezing
	// point sentence to a usable storage approach, but not to "Error in moisture section.".
	const std::vector<Case> cases = {
		// thermal storage: a valid U(T) wins over errors of cet and rho
		{ { finding(3, 23, 17), finding(3, 24, 17), finding(0, 3, 24) }, "Given u(T) function is used. </p>" },
		{ { finding(0, 23, 24), finding(3, 24, 17) }, "Error in thermal storage section. </p>" },
		{ { finding(0, 23, 24), finding(0, 24, 24) }, "Linear approach by using cet and rho is used. </p>" },
		// thermal transport
		{ { finding(0, 0, 24), finding(0, 2, 24), finding(0, 1, 24) },
		  "Thermal conductivity depends on moisture content and temperature. Separate function for dependence on ice content. </p>" },
		{ { finding(0, 0, 24), finding(3, 18, 17) }, "Thermal conductivity depends on moisture content. </p>" },
		{ { finding(0, 2, 24), finding(0, 1, 24) }, "Thermal conductivity depends on temperature. Separate function for dependence on ice content. </p>" },
		{ { finding(0, 18, 24), finding(0, 1, 24) },
		  "Linear approach by using lambda dry and thermal conductivity of water. Separate function for dependence on ice content. </p>" },
		{ { finding(3, 18, 17), finding(0, 1, 24) }, "Error in thermal transport section. </p>" },
		// moisture storage
		{ { finding(0, 32, 24), finding(0, 9, 24) },
		  "Material is air. Moisture storage will be calculated internally.<br>Separate function for freezing point. </p>" },
		{ { finding(0, 5, 24), finding(0, 6, 24) }, "Moisture retention function will be used.<br> Reverse function is given. </p>" },
		{ { finding(0, 5, 24), finding(3, 6, 9) }, "Moisture retention function will be used.<br>Reverse function will be calculated internally. </p>" },
		{ { finding(0, 8, 24), finding(0, 28, 24) }, "Sorption isotherm is given. </p>" },
		{ { finding(0, 28, 24), finding(0, 9, 24) },
		  "Moisture retention will be calculated by using given GAUSS model parameter.<br>Separate function for freezing point. </p>" },
		{ { finding(3, 5, 9), finding(0, 9, 24) }, "Error in moisture section. </p>" },
		// liquid and vapour transport: a valid Kl wins over a valid Dl; a warning with code 24 counts
		{ { finding(0, 11, 24), finding(0, 10, 24) }, "Liquid transport by using Kl(Thetal) function.<br> Vapor transport by using linear model with µ_dry. </p>" },
		{ { finding(1, 11, 24), finding(3, 10, 9) }, "Liquid transport by using Dl(Thetal) function.<br> Vapor" },
		{ { finding(0, 13, 24), finding(3, 22, 17, 13) }, "Vapor transport by using Kv(Thetal) function. </p>" },
		{ { finding(3, 22, 17, 13) }, "Error in vapor transport section. </p>" }
	};
	for (const Case & c : cases) {
		const QString html = Dialog::reportHtml(c.m_results);
		// fromUtf8() is needed for the µ in some of the summaries. The report is printed on
		// failure, because the summary alone would not show what was produced instead.
		EXPECT_TRUE(html.contains(QString::fromUtf8(c.m_summary))) << c.m_summary << "\n" << html.toStdString();
	}
}


// Goes through the real window: first the form as constructed, then the two ways to fill it, by a
// list of findings and by a material. Both setters also open the dialog.
TEST(HyrMaterialErrorOrWarningDialog, DialogShowsTheReportModally) {
	test::MessageCapture messages;
	HyrMaterialErrorOrWarningDialog dlg(nullptr);
	EXPECT_EQ(dlg.windowTitle().toStdString(), "Errors or Warnings in Material");
	EXPECT_EQ(dlg.size(), QSize(801, 501));
	// Found by its object name, so renaming the button box or the text field in the form breaks
	// this test.
	QDialogButtonBox * buttons = dlg.findChild<QDialogButtonBox *>("buttonBox");
	ASSERT_NE(buttons, nullptr);
	EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);

	// the report of the given findings, closed with OK
	QString shown;
	// The script must exist before the setter is called, since the setter returns only after the
	// modal dialog has been closed. The step runs while the dialog is open, stores the text
	// through the captured reference and then clicks OK to let the setter return.
	test::ModalScript script({ [&shown](QWidget * w) {
		// Plain text, so the comparisons below need no markup.
		shown = w->findChild<QTextEdit *>("textEdit")->toPlainText();
		w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	} });
	dlg.setMaterialCheckResults({ finding(3, 24, 17) });
	EXPECT_EQ(script.classes(), "HyrMaterialErrorOrWarningDialog");
	EXPECT_TRUE(shown.contains("Error in base parameter rho (bulk density). No value given.")) << shown.toStdString();
	// No air finding was passed in; the heading shows that the full report is displayed and not
	// just the sections with findings.
	EXPECT_TRUE(shown.contains("Air transport"));

	// a material: its own check, moisture and air checks included
	QString checked;
	// A second step for the second opening of the same dialog. It writes to its own string, so
	// text from the first report can't satisfy the later checks, and it closes the dialog through
	// accept() instead of the button.
	script.add([&checked](QWidget * w) {
		checked = w->findChild<QTextEdit *>("textEdit")->toPlainText();
		static_cast<QDialog *>(w)->accept();
	});
	dlg.setMaterial(test::readTestMaterial("brick_hygrothermal_7.m6"));
	// Counts both openings since the script was created, hence 2.
	EXPECT_EQ(script.count(), 2);
	EXPECT_TRUE(checked.contains("Valid function Kl(Thetal). Exist and is valid.")) << checked.toStdString();
	EXPECT_TRUE(checked.contains("Moisture retention function will be used.")) << checked.toStdString();
}
