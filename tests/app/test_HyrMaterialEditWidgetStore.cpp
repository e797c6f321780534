/*
 * Checks that a material taken into the edit widget comes back with nothing altered except what an
 * input was used to change. The usual path is that load() hands a material and a language to
 * m_widget, inputs are changed through the accessors of MaterialEditorStoreTest, and stored() or
 * updateMaterial() carries the inputs into the widget's working copy, which is read through
 * material(). Until that last step a changed input need not have reached the working copy. Where
 * an input cannot show a value as it is, such as a clamped number or an unreadable date, the
 * display and the stored value are checked separately.
 */
#include <functional>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MaterialEditorFixture.h"
#include "MaterialFunctionsFixture.h"

namespace {

typedef MM::MaterialIdentification MI;

/*! The material files of the test data that the editor must give back unchanged. */
const char * const FIXTURES[] = { "brick_all_sections_17.m6", "brick_hygrothermal_7.m6" };

/*! A material whose identification holds what the inputs cannot show exactly. */
MM::Material awkwardMaterial() {
	// Starts from a complete material, so that the fields not overwritten below still hold
	// ordinary values, such as the second category that a test checks later.
	MM::Material m = test::readTestMaterial("brick_all_sections_17.m6");
	MI & ident = m.m_identification;
	ident.m_name = KOR::MultiLanguageString("Plain name");					// language independent
	ident.m_useInstead = -12;												// below the spin box's range
	ident.m_aquisitionID = 2000000000;										// above it
	// All 32 bits set is more than the 2147483647 a QSpinBox can hold in its int, so a value read
	// back from the input would lose bits.
	ident.m_qualityFlags = 0xffffffffu;
	ident.m_hatching = static_cast<MI::HatchingType>(20);					// no entry
	ident.m_frostDamageCheck = 5;											// no entry
	// Type 30 has no row in the list, and the order is descending on purpose: a changed list is
	// stored in ascending order, so a needless rewrite would show up as 3 before 30.
	ident.m_dbTypes = { static_cast<MM::MaterialDBType>(30), static_cast<MM::MaterialDBType>(3) };
	ident.m_shortProductDescription = KOR::MultiLanguageString("en: Red brick");	// English only
	ident.m_manufacturerNotes = KOR::MultiLanguageString("Notes of every language");
	// Changed comments are stored without outer blanks, so these blanks survive only if an
	// untouched input is not written back.
	ident.m_comments = KOR::MultiLanguageString("  padded comment  ");
	// The date inputs show this same day when there is no date, so the stored text must not be
	// dropped just because the input looks empty.
	ident.m_samplingDate = "01.01.2000";									// a real 1 January 2000
	// No date can be read from this text; the input falls back to 1 January 2000 while the words
	// themselves must stay.
	ident.m_productionDate = "sometime in spring";
	ident.m_image = KOR::Path("./img/brick photo.png");
	ident.m_investigator = " padded investigator ";
	return m;
}

/*! One input changed: which keyword's line must change. */
struct InputChange {
	const char *						m_keyword;
	// Takes the base fixture because the derived one is declared only further down; the lambdas in
	// the table cast back to it.
	std::function<void(test::MaterialEditorTest &)>	m_change;
};

} // namespace

namespace test {

/*! Opens the editor's protected helpers to the tables of this file. */
class MaterialEditorStoreTest : public MaterialEditorTest {
public:
	// C++ lets a test reach protected members only through its own class, while the table lambdas
	// hold a reference to MaterialEditorStoreTest, so these public forwarders are needed.
	QLineEdit * line(const char * name) { return lineEdit(name); }
	QLineEdit * languageText(const char * name) { return languageLine(name); }
	QPlainTextEdit * plain(const char * name) { return plainText(name); }
	QComboBox * selector(const char * name) { return combo(name); }
	QDateEdit * date(const char * name) { return dateEdit(name); }
	QSpinBox * spin(const char * name) { return spinBox(name); }
	QCheckBox * flag(const char * name) { return checkBox(name); }
	// The row number equals the number of the database type in the rows the tests use: checking
	// item(1) adds type 1, unchecking item(3) takes type 3 away.
	QListWidget * dbTypes() { return child<QListWidget>("listWidgetDBTypes"); }
};

} // namespace test

using test::MaterialEditorStoreTest;


// Nothing changed: the text of the material file comes back byte for byte.
TEST_F(MaterialEditorStoreTest, UntouchedInputsGiveTheFileBack) {
	for (const char * file : FIXTURES) {
		// The language decides which texts the inputs show, so each file is tried in both; neither
		// may leave a trace in the stored text.
		for (const char * language : { "en", "de" }) {
			load(test::readTestMaterial(file), language);
			EXPECT_EQ(stored(), test::testMaterialTextAfterHead(file)) << file << " " << language;
		}
	}
}


TEST_F(MaterialEditorStoreTest, UntouchedInputsKeepWhatTheyCannotShow) {
	for (const char * language : { "de", "en" }) {
		const MM::Material m = awkwardMaterial();
		// Taken before load(), so a change made while the inputs are being filled would be noticed
		// as well as one made on storing.
		const std::string before = m.toString(0, false);
		load(m, language);
		// what the inputs show
		EXPECT_EQ(spin("spinBoxDeprecatedState")->value(), -1);
		// Index -1 means that no entry is selected. Storing that index as it stands would lose the
		// value 20, which is checked again below.
		EXPECT_EQ(selector("comboBoxHatchingType")->currentIndex(), -1);
		EXPECT_EQ(selector("comboBoxFrostDamageCheck")->currentIndex(), -1);
		EXPECT_EQ(date("dateEditSampling")->date(), QDate(2000, 1, 1));
		// Same display as the real date above: the input alone cannot tell a date of 1 January
		// 2000 from a text it could not read.
		EXPECT_EQ(date("dateEditProduction")->date(), QDate(2000, 1, 1));
		// In the German run the English text stands in for the absent German one; the
		// hasLanguage() check below makes sure that it is not stored as German.
		EXPECT_EQ(plain("plainTextEditShortProductDescription")->toPlainText().toStdString(), "Red brick");
		EXPECT_EQ(stored(), before) << language;
		const MI & ident = m_widget.material().m_identification;
		EXPECT_EQ(ident.m_useInstead, -12);
		EXPECT_EQ(static_cast<int>(ident.m_hatching), 20);
		EXPECT_FALSE(ident.m_shortProductDescription.hasLanguage("de"));
		EXPECT_FALSE(ident.m_name.hasLanguage("de"));
		// The second category of the loaded file has to outlast storing along with the overwritten
		// fields.
		EXPECT_EQ(ident.m_category.m_ids[1], MM::MaterialCategory::CONCRETE);
	}
}


// Each input changed alone changes the line of its keyword and nothing else.
TEST_F(MaterialEditorStoreTest, OneChangedInputChangesOnlyItsLine) {
	typedef MaterialEditorStoreTest T;
	// Each of these helpers returns a function that keeps the plain pointers it was given. That is
	// valid because the table passes string literals, which live as long as the program.
	auto text = [](const char * name, const char * value) {
		// The cast down is valid because the object passed in is the running test, whose class
		// derives from MaterialEditorStoreTest.
		return [name, value](test::MaterialEditorTest & t) { static_cast<T &>(t).line(name)->setText(value); };
	};
	auto language = [](const char * name, const char * value) {
		return [name, value](test::MaterialEditorTest & t) { static_cast<T &>(t).languageText(name)->setText(value); };
	};
	auto plainText = [](const char * name, const char * value) {
		return [name, value](test::MaterialEditorTest & t) { static_cast<T &>(t).plain(name)->setPlainText(value); };
	};
	auto index = [](const char * name, int i) {
		return [name, i](test::MaterialEditorTest & t) { static_cast<T &>(t).selector(name)->setCurrentIndex(i); };
	};
	auto date = [](const char * name) {
		return [name](test::MaterialEditorTest & t) { static_cast<T &>(t).date(name)->setDate(QDate(2021, 3, 5)); };
	};
	auto spin = [](const char * name, int v) {
		return [name, v](test::MaterialEditorTest & t) { static_cast<T &>(t).spin(name)->setValue(v); };
	};
	// Each new value has to differ from what the brick file holds, otherwise no line changes and
	// the case fails. COMMENTS stands here three times because three pages edit different
	// languages of the same keyword.
	const std::vector<InputChange> changes = {
		{ "NAME", language("widgetMaterialName", "Ziegel neu") },
		{ "CATEGORY", index("comboBoxCategoryFirst", 0) },
		{ "FLAGS", [](test::MaterialEditorTest & t) { static_cast<T &>(t).flag("checkBoxWood")->click(); } },
		{ "PRODUCER", language("widgetMaterialProducer", "Werk Süd") },
		{ "PRODUCT_ID", language("widgetMaterialProductID", "P-1") },
		{ "LABORATORY", language("widgetMaterialSource", "Labor") },
		{ "COMMENTS", plainText("plainTextEditCommentCurrentLang", "Neue Probe") },
		{ "COMMENTS", plainText("plainTextEditCommentEnglish", "New sample") },
		{ "COMMENTS", plainText("plainTextEditComment3rdLang", "Campione") },
		{ "DATE", date("dateEditNormal") },
		{ "PRODUCTION_DATE", date("dateEditProduction") },
		{ "SAMPLING_DATE", date("dateEditSampling") },
		{ "DISPLAY_NAME", language("widgetMaterialDisplayName", "Ziegel") },
		{ "SHORT_PRODUCT_DESCRIPTION", plainText("plainTextEditShortProductDescription", "Kurz") },
		{ "MANUFACTURER_NOTES", plainText("plainTextEditManufacturerNotes", "Hinweis") },
		{ "IMAGE", text("lineEditMaterialImage", "brick.png") },
		{ "INVESTIGATOR", text("lineEditInvestigator", "Meier") },
		{ "SAMPLE_ID", text("lineEditSampleID", "S-7") },
		{ "SAMPLING_METHOD", index("comboBoxSamplingMethod", 2) },
		{ "COUNTRY", text("lineEditCountry", "DE") },
		{ "SAMPLING_CONTEXT", language("widgetSamplingContext", "Baustelle") },
		{ "TESTED_VARIANT", language("widgetTestedVariant", "B") },
		{ "SAMPLE_PREPARATION", language("widgetSamplePreparation", "gesägt") },
		{ "SAMPLE_CONDITION", language("widgetSampleCondition", "trocken") },
		{ "PERFORMED_TESTS", language("widgetPerformedTests", "Sorption") },
		{ "TEST_REPORT_ID", language("widgetTestReportID", "R-12") },
		{ "USE_NOTES", plainText("plainTextEditUseNotes", "Innen") },
		{ "UPDATES", language("widgetUpdates", "2024") },
		{ "SIMULATION_INPUT_NOTES", plainText("plainTextEditSimulationInputNotes", "ok") },
		{ "U_DIRECTION", text("lineEditUDirection", "x") },
		{ "V_DIRECTION", text("lineEditVDirection", "y") },
		{ "W_DIRECTION", text("lineEditWDirection", "z") },
		{ "COPYRIGHT", text("lineEditCopyright", "(c) KOR") },
		{ "SIGNATURE_SOURCE", text("lineEditSignatureSource", "sig") },
		{ "DATA_SHEET_SOURCE", text("lineEditDataSheetSource", "sheet.pdf") },
		{ "USE_INSTEAD", spin("spinBoxDeprecatedState", 42) },
		{ "AQUISITION_ID", spin("spinBoxAquisitionID", 99) },
		{ "FROST_DAMAGE_CHECK", index("comboBoxFrostDamageCheck", 1) },
		{ "QUALITY_FLAGS", spin("spinBoxQualityFlags", 0x20) },
		{ "HATCHING", index("comboBoxHatchingType", 0) },
		{ "DBTYPE", [](test::MaterialEditorTest & t) { static_cast<T &>(t).dbTypes()->item(5)->setCheckState(Qt::Checked); } }
	};
	for (const InputChange & c : changes) {
		// Loads afresh for each entry, so that changes do not pile up and a differing line can be
		// put down to one input.
		load(test::readTestMaterial("brick_all_sections_17.m6"), "de");
		// Read from the working copy after loading, so that the comparison covers the changed
		// input and nothing else.
		const std::string before = m_widget.material().toString(0, false);
		c.m_change(*this);
		const std::vector<std::string> changed = test::changedLines(before, stored());
		// Without this check an input that stores nothing would pass, as the loop below would have
		// no lines to look at.
		EXPECT_FALSE(changed.empty()) << c.m_keyword;
		// The blank after the keyword keeps a longer keyword with the same beginning from
		// matching. For NAME this gives two blanks, the word and one blank, 7 characters in all.
		const std::string start = "  " + std::string(c.m_keyword) + " ";
		// The comparison skips the first two characters of a reported line and begins at the
		// indentation of the material text; for NAME it covers positions 2 to 8.
		for (const std::string & line : changed)
			EXPECT_EQ(line.substr(2, start.size()), start) << c.m_keyword << ": " << line;
	}
}


TEST_F(MaterialEditorStoreTest, StoredValuesOfChangedInputs) {
	load(test::readTestMaterial("brick_all_sections_17.m6"), "de");
	combo("comboBoxCategoryFirst")->setCurrentIndex(0);
	line("lineEditCountry")->setText("  DE  ");
	dbTypes()->item(3)->setCheckState(Qt::Unchecked);
	dbTypes()->item(0)->setCheckState(Qt::Checked);
	spin("spinBoxDeprecatedState")->setValue(-1);
	// One update takes in all the changes above, so they are also tested together and not only one
	// by one.
	m_widget.updateMaterial();
	const MI & ident = m_widget.material().m_identification;
	// another first category: the second stays
	EXPECT_EQ(ident.m_category.m_ids[0], MM::MaterialCategory::COATING);
	EXPECT_EQ(ident.m_category.m_ids[1], MM::MaterialCategory::CONCRETE);
	EXPECT_EQ(ident.m_country, "DE");
	// Type 3 was unchecked and type 0 checked; type 7 was not touched and comes from the file. The
	// new type stands first because the list is stored in ascending order.
	EXPECT_EQ(ident.m_dbTypes, (std::vector<MM::MaterialDBType>{ static_cast<MM::MaterialDBType>(0), static_cast<MM::MaterialDBType>(7) }));
	EXPECT_EQ(ident.m_useInstead, -1);

	// "Unknown" means no category; the material can still be written and read
	load(test::readTestMaterial("brick_all_sections_17.m6"), "de");
	// The entry is chosen by its position, and the next line makes sure that 13 still is the one
	// meant, should the entries be reordered.
	combo("comboBoxCategoryFirst")->setCurrentIndex(13);
	EXPECT_EQ(combo("comboBoxCategoryFirst")->currentText().toStdString(), "Unknown");
	// Has to come before write(), which saves the working copy and not the inputs.
	const std::string text = stored();
	EXPECT_EQ(text.find("CATEGORY"), std::string::npos) << text;
	QTemporaryDir dir;
	const KOR::Path path(dir.filePath("unknown_5.m6").toStdString());
	m_widget.material().write(path, false, false);
	MM::Material back;
	back.read(path);
	// The file has no CATEGORY line, and reading it gives INVALID again, so the missing category
	// survives the round trip.
	EXPECT_EQ(back.m_identification.m_category.m_ids[0], MM::MaterialCategory::INVALID);

	// databases the list does not offer stay when the list is changed
	MM::Material m = test::readTestMaterial("brick_all_sections_17.m6");
	// Only type 3 has a row here; 30 cannot be seen or unchecked by the user.
	m.m_identification.m_dbTypes = { static_cast<MM::MaterialDBType>(30), static_cast<MM::MaterialDBType>(3) };
	load(m, "de");
	dbTypes()->item(1)->setCheckState(Qt::Checked);
	m_widget.updateMaterial();
	// Traced: 30 and 3 are loaded, 1 is checked, and 1, 3, 30 are stored. Unlike an untouched
	// list, a changed one is sorted.
	EXPECT_EQ(m_widget.material().m_identification.m_dbTypes,
			  (std::vector<MM::MaterialDBType>{ static_cast<MM::MaterialDBType>(1), static_cast<MM::MaterialDBType>(3),
												 static_cast<MM::MaterialDBType>(30) }));
}


TEST_F(MaterialEditorStoreTest, CommentPagesByLanguage) {
	// Four languages for at most three pages, so at least one text is always out of sight and must
	// be carried along.
	const MM::Material m = test::materialFromSections(
		"[IDENTIFICATION]\n  NAME = en: Comments\n  COMMENTS = de: Deutsch |en: English |fr: Francais |it: Italiano\n");
	QTabWidget * pages = child<QTabWidget>("tabWidgetComment");

	// English: its page is gone, the current page edits the English text
	load(m, "en");
	// Stops here on a wrong count, since the page titles below are read by position.
	ASSERT_EQ(pages->count(), 2);
	EXPECT_EQ(pages->tabText(0).toStdString(), "en");
	// French has a text too but gets no page; it is checked below as the language that cannot be
	// seen.
	EXPECT_EQ(pages->tabText(1).toStdString(), "it");
	EXPECT_EQ(plain("plainTextEditCommentCurrentLang")->toPlainText().toStdString(), "English");
	EXPECT_EQ(plain("plainTextEditComment3rdLang")->toPlainText().toStdString(), "Italiano");
	// The blanks and the line break at the ends are there to be cut off, not to become a semicolon
	// as a break inside the text does.
	plain("plainTextEditCommentCurrentLang")->setPlainText("  English, revised \n");
	m_widget.updateMaterial();
	const KOR::MultiLanguageString & en = m_widget.material().m_identification.m_comments;
	EXPECT_EQ(en.string("en", false), "English, revised");
	// the other languages, a fourth one included, stay
	EXPECT_EQ(en.string("de", false), "Deutsch");
	EXPECT_EQ(en.string("fr", false), "Francais");
	EXPECT_EQ(en.string("it", false), "Italiano");

	// German, in a new editor: three pages
	HyrMaterialEditWidget german;
	// The language is set before the material, so the pages and their texts are filled for German
	// from the start.
	german.setLanguage("de", &m_settings.m_settings);
	german.setMaterial(m);
	QTabWidget * germanPages = german.findChild<QTabWidget *>("tabWidgetComment");
	ASSERT_EQ(germanPages->count(), 3);
	EXPECT_EQ(germanPages->tabText(0).toStdString(), "de");
	EXPECT_EQ(germanPages->tabText(1).toStdString(), "en");
	EXPECT_EQ(germanPages->tabText(2).toStdString(), "it");
	EXPECT_EQ(german.findChild<QPlainTextEdit *>("plainTextEditCommentCurrentLang")->toPlainText().toStdString(), "Deutsch");
	EXPECT_EQ(german.findChild<QPlainTextEdit *>("plainTextEditCommentEnglish")->toPlainText().toStdString(), "English");
	// Changes the English text from the second page, where English is not the editor's language;
	// German and the unseen French must stay.
	german.findChild<QPlainTextEdit *>("plainTextEditCommentEnglish")->setPlainText("English 2");
	german.updateMaterial();
	const KOR::MultiLanguageString & de = german.material().m_identification.m_comments;
	EXPECT_EQ(de.string("en", false), "English 2");
	EXPECT_EQ(de.string("de", false), "Deutsch");
	EXPECT_EQ(de.string("fr", false), "Francais");

	// a language-independent comment shows on the English page of the German editor, and goes
	// into no language unless it is changed there
	german.setMaterial(test::materialFromSections("[IDENTIFICATION]\n  NAME = en: Comments\n  COMMENTS = Only one text\n"));
	EXPECT_EQ(german.findChild<QPlainTextEdit *>("plainTextEditCommentEnglish")->toPlainText().toStdString(), "Only one text");
	// The German page stays empty instead of borrowing the text, so the user can see that there is
	// no German version.
	EXPECT_EQ(german.findChild<QPlainTextEdit *>("plainTextEditCommentCurrentLang")->toPlainText().toStdString(), "");
	german.updateMaterial();
	// The encoded text has no language prefix, which shows that storing did not turn it into an
	// English text.
	EXPECT_EQ(german.material().m_identification.m_comments.encodedString(), "Only one text");
}


TEST_F(MaterialEditorStoreTest, LineBreaksAreStoredAsSemicolons) {
	load(test::readTestMaterial("brick_hygrothermal_7.m6"), "en");
	plain("plainTextEditCommentCurrentLang")->setPlainText("first\nsecond");
	// Mixes both kinds of line ending: a carriage return with a line feed counts as one break and
	// must give one semicolon, not two.
	plain("plainTextEditUseNotes")->setPlainText("one\r\ntwo\nthree");
	m_widget.updateMaterial();
	EXPECT_EQ(m_widget.material().m_identification.m_comments.string("en", false), "first;second");
	EXPECT_EQ(m_widget.material().m_identification.m_useNotes.string("en", false), "one;two;three");
	// the material writes
	QTemporaryDir dir;
	const KOR::Path path(dir.filePath("lines_3.m6").toStdString());
	// An assertion that stops the test, because reading the file back makes no sense if writing it
	// failed.
	ASSERT_NO_THROW(m_widget.material().write(path, false, false));
	MM::Material back;
	back.read(path);
	EXPECT_EQ(back.m_identification.m_comments.string("en", false), "first;second");
}


TEST_F(MaterialEditorStoreTest, DatesShowInTheLanguageAndAreStoredDotted) {
	// The sampling date is written with names of day and month, so reading this form is tested
	// beside the dotted one.
	const MM::Material dated = test::materialFromSections(
		"[IDENTIFICATION]\n  NAME = en: Dated\n  DATE = 05.03.2021\n  SAMPLING_DATE = Fri 05 Mar 2021\n  PRODUCTION_DATE = 01.02.2020\n");
	const MM::Material undated = test::materialFromSections("[IDENTIFICATION]\n  NAME = en: Undated\n");
	struct Case {
		const char *	m_language;
		const char *	m_shown;
	};
	// The fifth of March is chosen because day and month are both below 13: swapping them would
	// give another valid date instead of an error.
	const Case cases[] = { { "de", "05.03.2021" }, { "en", "03/05/2021" } };
	for (const Case & c : cases) {
		HyrMaterialEditWidget w;
		w.setLanguage(c.m_language, &m_settings.m_settings);
		w.setMaterial(dated);
		QDateEdit * normal = w.findChild<QDateEdit *>("dateEditNormal");
		QDateEdit * sampling = w.findChild<QDateEdit *>("dateEditSampling");
		EXPECT_EQ(normal->text().toStdString(), c.m_shown) << c.m_language;
		EXPECT_EQ(sampling->date(), QDate(2021, 3, 5)) << c.m_language;

		// a changed date is stored dotted, whatever the display format; an untouched one as read
		sampling->setDate(QDate(2021, 3, 6));
		w.updateMaterial();
		EXPECT_EQ(w.material().m_identification.m_samplingDate, "06.03.2021") << c.m_language;
		// Only the sampling date was moved, from the 5th to the 6th; this one keeps its text
		// although the English editor shows it with slashes.
		EXPECT_EQ(w.material().m_identification.m_date, "05.03.2021") << c.m_language;

		// a material without dates after one with dates: no date shown, none stored
		w.setMaterial(undated);
		for (const char * name : { "dateEditNormal", "dateEditProduction", "dateEditSampling" })
			EXPECT_EQ(w.findChild<QDateEdit *>(name)->date(), QDate(2000, 1, 1)) << name;
		// Sets one of the three dates, so that the two untouched ones show whether the placeholder
		// day leaks into the material as 01.01.2000.
		w.findChild<QDateEdit *>("dateEditProduction")->setDate(QDate(2021, 3, 5));
		w.updateMaterial();
		const MI & ident = w.material().m_identification;
		EXPECT_EQ(ident.m_date, "");
		EXPECT_EQ(ident.m_samplingDate, "");
		EXPECT_EQ(ident.m_productionDate, "05.03.2021") << c.m_language;

		// set back to the date that stands for none: the date goes
		w.setMaterial(dated);
		// Here the placeholder day is an actual change from 01.02.2020, so it clears the date. A
		// stored 01.01.2000 that nobody touches is kept, as the awkward material shows.
		w.findChild<QDateEdit *>("dateEditProduction")->setDate(QDate(2000, 1, 1));
		w.updateMaterial();
		EXPECT_EQ(w.material().m_identification.m_productionDate, "");
	}
}


TEST_F(MaterialEditorStoreTest, FlagsStoreExactlyTheCheckedBoxes) {
	load(test::materialFromSections("[IDENTIFICATION]\n  NAME = en: Flags\n  FLAGS = AIR VAPOR_TIGHT\n"));
	for (const char * name : { "checkBoxWaterTight", "checkBoxVaporTight", "checkBoxAir", "checkBoxAirTight", "checkBoxWood",
							   "checkBoxWoodBased", "checkBoxFoil", "checkBoxLiquid", "checkBoxLiquidTransportRequiresGravity" })
	{
		// Turned into a std::string so that the comparison below looks at the characters and not
		// at the addresses of two literals.
		const std::string n(name);
		EXPECT_EQ(flag(name)->isChecked(), n == "checkBoxAir" || n == "checkBoxVaporTight") << name;
	}
	m_widget.updateMaterial();
	// 5 is 4 + 1, one bit for each of the two flags loaded.
	EXPECT_EQ(m_widget.material().m_identification.m_flags, 5u);

	// boxes clicked and set back: the word as loaded, although the clicks in between wrote others
	flag("checkBoxAir")->click();			// writes VAPOR_TIGHT
	// This box waits for an update or for the next click on a box that writes at once, such as
	// checkBoxAir.
	flag("checkBoxWood")->click();			// not written yet
	flag("checkBoxAir")->click();			// writes AIR VAPOR_TIGHT WOOD
	flag("checkBoxWood")->click();
	// Needed for the last click: the working copy still holds WOOD from the click on checkBoxAir
	// before it, and only the update takes it out.
	m_widget.updateMaterial();
	EXPECT_EQ(m_widget.material().m_identification.m_flags, 5u);
	flag("checkBoxFoil")->click();
	m_widget.updateMaterial();
	EXPECT_EQ(m_widget.material().m_identification.m_flags, 5u | MI::FOILS);
}


// The check, the capability strip and the flags work on scratch copies: nothing that a
// preparation adds (denormalised tables, a retention table from the GAUSS block, THETA_80) gets
// into the working copy.
TEST_F(MaterialEditorStoreTest, WorkingCopyIsNeverPrepared) {
	const MM::Material m = test::normalisedGauss();
	// An empty name marks a parameter that is not set. If THETA_80 were set from the start, the
	// check at the end could not show that a preparation had added it.
	ASSERT_TRUE(m.m_paraStorage[MM::Material::THETA_80].name.empty());
	const std::string before = m.toString(0, false);
	load(m, "de");
	EXPECT_EQ(m_widget.material().toString(0, false), before);

	// Set up before the click, because a modal dialog holds up click() until it is answered.
	test::ModalScript script({ test::cancel() });
	child<QPushButton>("pushButtonCheck")->click();
	// Proves that the check really ran and opened its dialog; otherwise the unchanged text below
	// would mean nothing.
	EXPECT_EQ(script.classes(), "HyrMaterialErrorOrWarningDialog");
	// Two clicks bring the box back to its first state, so the flags match again and a remaining
	// difference can only come from a preparation.
	flag("checkBoxAir")->click();
	flag("checkBoxAir")->click();
	EXPECT_EQ(m_widget.material().toString(0, false), before);
	EXPECT_TRUE(m_widget.material().m_paraStorage[MM::Material::THETA_80].name.empty());
	EXPECT_EQ(stored(), before);
}
