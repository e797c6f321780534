/*
 * Checks the table of basic parameters: which rows it shows, how it writes numbers, which value
 * cells can be edited and which parameters count as removable. A test loads a material, often
 * built by material() from a few lines of text, and then reads the cells. Each value cell carries
 * its parameter's index, its group and whether it is removable under Qt::UserRole and the two
 * roles after it. The widget's own methods take the group first and then the index; group 0 is
 * storage, 1 transport, and 2 holds ALPHA and BETA_THETA_L.
 */
#include <map>
#include <set>

#include <QFont>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <QtVela_Style.h>

#include "MaterialEditorFixture.h"

namespace {

/*! One row of the table as shown: label, value and unit. */
struct Row {
	std::string	m_label;
	std::string	m_value;
	std::string	m_unit;
};

/*! A material with the flags and the further sections; RHO 1500 kg/m3 always. */
MM::Material material(const std::string & flags, const std::string & sections) {
	// The further text follows the RHO line directly, so lines without a section header still
	// belong to the storage parameters; transport parameters need their own header first. Without
	// flags the FLAGS line is left out altogether.
	return test::materialFromSections("[IDENTIFICATION]\n  NAME = en: Table material\n"
		+ (flags.empty() ? std::string() : "  FLAGS = " + flags + "\n")
		+ "\n[STORAGE_BASE_PARAMETERS]\n  RHO = 1500 kg/m3\n" + sections);
}

/*! Every storage and transport parameter the table shows, for the editability cases. */
const char * const ALL_MOISTURE_PARAMETERS =
	"  CE = 1000 J/kgK\n  THETA_POR = 0.4 m3/m3\n  THETA_EFF = 0.35 m3/m3\n  THETA_CAP = 0.3 m3/m3\n  THETA_80 = 0.01 m3/m3\n"
	"\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n  AW = 0.1 kg/m2s05\n  MEW = 10 -\n  SD = 0.2 m\n"
	"  KLEFF = 1e-08 s\n  DLEFF = 1e-06 m2/s\n  KG = 1e-12 s\n  LAMBDA_DESIGN = 0.55 W/mK\n";

// Greek letters given by code point, so that comparing labels does not depend on how this source
// file is encoded.
const QChar RHO(0x03C1);
const QChar THETA(0x0398);
const QChar LAMBDA(0x03BB);
const QChar MU(0x03BC);

} // namespace

using test::MaterialEditorTest;


TEST_F(MaterialEditorTest, WithoutBaseParametersOnlyTheHeader) {
	load(MM::Material());
	// Stops on a wrong count, since the header items are used below through their pointers.
	ASSERT_EQ(table()->columnCount(), 3);
	EXPECT_EQ(table()->rowCount(), 0);
	const char * const headers[] = { "Parameter", "Value", "Unit" };
	for (int c = 0; c < 3; ++c) {
		EXPECT_EQ(table()->horizontalHeaderItem(c)->text().toStdString(), headers[c]);
		EXPECT_EQ(table()->horizontalHeaderItem(c)->font().weight(), QFont::Bold);
	}
	EXPECT_EQ(table()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
	EXPECT_EQ(table()->horizontalHeader()->sectionResizeMode(2), QHeaderView::ResizeToContents);
}


TEST_F(MaterialEditorTest, ShowAllListsTwentyOneRowsWithTheirUnits) {
	load(material("", ""));
	// Checking the box fills the table again at once, now with the parameters that are not set as
	// well.
	child<QCheckBox>("checkBoxShowAllBasicParameter")->setChecked(true);
	// The labels are only beginnings and a dash stands for a value that is not set. The last seven
	// have an empty label, which matches any text, so only their value and unit are tested.
	const std::vector<Row> expected = {
		{ QString(RHO).toStdString() + " - Bulk density of dry material", "1500", "kg/m3" },
		{ "cp - ", "-", "J/kgK" },
		{ QString(THETA).toStdString() + "por - ", "-", "m3/m3" },
		{ QString(THETA).toStdString() + "eff - ", "-", "m3/m3" },
		{ QString(THETA).toStdString() + "cap - ", "-", "m3/m3" },
		{ QString(THETA).toStdString() + "80 - ", "-", "m3/m3" },
		{ QString(LAMBDA).toStdString() + "dry - ", "-", "W/mK" },
		{ "Aw - ", "-", "kg/m2s05" },
		{ QString(MU).toStdString() + " - ", "-", "-" },
		{ "sd - ", "-", "m" },
		{ "Kleff - ", "-", "s" },
		{ "Dleff - ", "-", "m2/s" },
		{ "Kg - ", "-", "s" },
		{ QString(LAMBDA).toStdString() + "design - ", "-", "W/mK" },
		{ "", "-", "mm/mK" },
		{ "", "-", "m3m/m3m" },
		{ "", "-", "m3/m3" },
		{ "", "-", "mm/mK" },
		{ "", "-", "m3m/m3m" },
		{ "", "-", "mm/mK" },
		{ "", "-", "m3m/m3m" }
	};
	ASSERT_EQ(table()->rowCount(), 21);
	for (int r = 0; r < 21; ++r) {
		const std::string label = table()->item(r, 0)->text().toStdString();
		if (r == 0) {
			EXPECT_EQ(label, expected[0].m_label);
		}
		else {
			// Cuts the shown label to the length of the expected one: for "cp - " the first 5
			// characters are compared and the rest may be anything.
			EXPECT_EQ(label.substr(0, expected[static_cast<std::size_t>(r)].m_label.size()), expected[static_cast<std::size_t>(r)].m_label) << r;
		}
		EXPECT_EQ(table()->item(r, 1)->text().toStdString(), expected[static_cast<std::size_t>(r)].m_value) << r;
		EXPECT_EQ(table()->item(r, 2)->text().toStdString(), expected[static_cast<std::size_t>(r)].m_unit) << r;
		// An exact comparison: label and unit cells are enabled and nothing more, neither
		// selectable nor editable.
		EXPECT_EQ(table()->item(r, 0)->flags(), Qt::ItemIsEnabled) << r;
		EXPECT_EQ(table()->item(r, 2)->flags(), Qt::ItemIsEnabled) << r;
	}
	// unchecked again: the set parameter alone
	child<QCheckBox>("checkBoxShowAllBasicParameter")->setChecked(false);
	// RHO is the one parameter this material sets.
	EXPECT_EQ(table()->rowCount(), 1);
}


TEST_F(MaterialEditorTest, SetParametersInTableOrderWithTheirCellData) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	// the v direction (LAMBDA_V, MEW_V) is never shown; six significant digits in the English
	// number locale
	EXPECT_EQ(valueColumn(), (std::vector<std::string>{ "1800", "850", "0.35", "0.3", "0.005", "0.6", "0.2", "10", "1E-08",
														 "1E-12", "0.005" }));
	const QTableWidgetItem * kleff = table()->item(rowOf("Kleff"), 1);
	EXPECT_EQ(kleff->data(Qt::UserRole).toInt(), MM::Material::KLEFF);
	EXPECT_EQ(kleff->data(Qt::UserRole + 1).toInt(), 1);
	// Found by position: ALPHA is the last of the eleven values listed above, which makes it row
	// 10.
	const QTableWidgetItem * alpha = table()->item(10, 1);
	EXPECT_EQ(alpha->data(Qt::UserRole).toInt(), MM::Material::ALPHA);
	EXPECT_EQ(alpha->data(Qt::UserRole + 1).toInt(), 2);
	EXPECT_EQ(alpha->data(Qt::UserRole + 2).toBool(), true);
	// numbers in the program's number locale
	{
		// The block limits the life of the German locale to these checks.
		const test::NumberLocale german(QLocale::German);
		// The cells hold finished text, so the table has to be filled again before the new locale
		// can show.
		m_widget.updateBasicParameterTable();
		EXPECT_EQ(table()->item(2, 1)->text().toStdString(), "0,35");
		// A German number with four digits gets no thousands point here, so the text can be typed
		// back as it is.
		EXPECT_EQ(table()->item(0, 1)->text().toStdString(), "1800");
	}
	// Returns the number itself, whatever the locale of the cells. The three calls below cover the
	// answer -1: a parameter that is not set, a group that does not exist, and an index just past
	// the end of the transport parameters.
	EXPECT_EQ(m_widget.basicParameterValue(0, MM::Material::RHO), 1800);
	EXPECT_EQ(m_widget.basicParameterValue(1, MM::Material::DLEFF), -1);
	EXPECT_EQ(m_widget.basicParameterValue(3, 0), -1);
	EXPECT_EQ(m_widget.basicParameterValue(1, MM::Material::NUM_PARA_TRANSPORT), -1);
}


// Which value cells may be typed into, by the flag boxes; an editable cell has the edit
// background, the others none.
TEST_F(MaterialEditorTest, TightnessFlagsLockTheirParameters) {
	struct Case {
		const char *				m_flags;
		std::vector<const char *>	m_locked;
	};
	// Several rows begin with the same Greek letter, so the suffix is needed to find the right
	// one.
	const QString por = QString(THETA) + "por", eff = QString(THETA) + "eff", cap = QString(THETA) + "cap";
	const QString theta80 = QString(THETA) + "80", rho = QString(RHO), lambda = QString(LAMBDA) + "dry";
	const QString mew = QString(MU) + " ", design = QString(LAMBDA) + "design";
	const std::vector<QString> rows = { rho, "cp", por, eff, cap, theta80, lambda, "Aw", mew, "sd", "Kleff", "Dleff", "Kg", design };
	// Theta 80 is locked in every case, even without flags. Porosity, effective and capillary
	// content are locked for AIR and for both tightness flags together, but not for either of
	// those alone.
	const std::vector<Case> cases = {
		{ "", { "80" } },
		{ "VAPOR_TIGHT WATER_TIGHT", { "por", "eff", "cap", "80", "mew", "sd", "Aw", "Kleff", "Dleff" } },
		{ "VAPOR_TIGHT", { "80", "mew", "sd" } },
		{ "WATER_TIGHT", { "80", "Aw", "Kleff", "Dleff" } },
		{ "AIR", { "por", "eff", "cap", "80" } },
		{ "AIR_TIGHT", { "80", "Kg" } }
	};
	// Turns the short names of the cases into row labels. A name missing here makes at() throw, so
	// a misspelt case cannot pass unnoticed.
	const std::map<std::string, QString> names = {
		{ "por", por }, { "eff", eff }, { "cap", cap }, { "80", theta80 }, { "mew", mew }, { "sd", "sd" }, { "Aw", "Aw" },
		{ "Kleff", "Kleff" }, { "Dleff", "Dleff" }, { "Kg", "Kg" }
	};
	for (const Case & c : cases) {
		// All fourteen parameters in rows are set by this text, so each has a row without the box
		// that shows all.
		load(material(c.m_flags, ALL_MOISTURE_PARAMETERS));
		std::set<QString> locked;
		for (const char * name : c.m_locked)
			locked.insert(names.at(name));
		for (const QString & name : rows) {
			const int row = rowOf(name);
			// A missing row would make item() return null for the cell used next.
			ASSERT_GE(row, 0) << name.toStdString();
			const QTableWidgetItem * cell = table()->item(row, 1);
			const bool editable = locked.count(name) == 0;
			EXPECT_EQ(bool(cell->flags() & Qt::ItemIsEditable), editable) << c.m_flags << " " << name.toStdString();
			// A locked cell must have no background data at all; a white one would fail as well.
			EXPECT_EQ(cell->data(Qt::BackgroundRole).isValid(), editable) << c.m_flags << " " << name.toStdString();
			if (editable) {
				EXPECT_EQ(cell->data(Qt::BackgroundRole).value<QColor>(), QColor(QtVela::Style::EditFieldBackground));
			}
		}
	}
}


TEST_F(MaterialEditorTest, ReadOnlyTableColoursAndEditsNothing) {
	// Set before loading, and the table is then filled again by the box below, so the read-only
	// state has to last through both.
	m_widget.setReadOnly(true);
	load(material("", ALL_MOISTURE_PARAMETERS));
	child<QCheckBox>("checkBoxShowAllBasicParameter")->setChecked(true);
	ASSERT_EQ(table()->rowCount(), 21);
	for (int r = 0; r < table()->rowCount(); ++r) {
		EXPECT_FALSE(table()->item(r, 1)->flags() & Qt::ItemIsEditable) << r;
		EXPECT_FALSE(table()->item(r, 1)->data(Qt::BackgroundRole).isValid()) << r;
	}
}


// Removability by the function kinds of the prepared material and the stored flags; a
// parameter that is not set is never removable.
TEST_F(MaterialEditorTest, RemovabilityFollowsTheFunctionKinds) {
	typedef MM::Material M;
	struct Case {
		// Each case holds its own copy of the material, so that loading one cannot affect the
		// next.
		std::string	m_name;
		MM::Material	m_material;
		int			m_group;
		int			m_index;
		bool		m_removable;
	};
	const MM::Material brick = test::readTestMaterial("brick_all_sections_17.m6");
	// retention function, no transport function, no air permeability
	const MM::Material storageOnly = material("FOILS", "  CE = 1000 J/kgK\n  THETA_POR = 0.4 m3/m3\n  THETA_EFF = 0.35 m3/m3\n"
		"  THETA_80 = 0.01 m3/m3\n\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n  SD = 0.2 m\n"
		"\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.35 0.1 0\n");
	// liquid diffusivity, vapour from the mew(RH) function, KG without Kg(Theta_l)
	const MM::Material diffusivity = material("", "  THETA_POR = 0.4 m3/m3\n  THETA_EFF = 0.35 m3/m3\n"
		"\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n  MEW = 10 -\n  SD = 0.2 m\n  KLEFF = 1e-08 s\n"
		"  DLEFF = 1e-06 m2/s\n  KG = 1e-12 s\n"
		"\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.35 0.1 0\n"
		"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgDl(Theta_l)\n  0 0.35\n  -12 -7\n  FUNCTION = mew(RH)\n  0 1\n  10 5\n");
	// no moisture storage at all, air tight
	const MM::Material noStorage = material("AIR_TIGHT", "  THETA_CAP = 0.3 m3/m3\n  THETA_80 = 0.01 m3/m3\n"
		"\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n  KG = 1e-12 s\n");
	// The same parameter appears with different materials because its use decides. KLEFF has to
	// stay in the brick, which has a liquid conductivity, but may go beside the diffusivity
	// function, where DLEFF has to stay instead. MEW may go once mew(RH) supplies the vapour
	// transport, SD may go except on a foil, and KG may go when the material is air tight.
	// THETA_80 is not removable without moisture storage, although it is set there.
	const std::vector<Case> cases = {
		{ "brick RHO", brick, 0, M::RHO, false },
		{ "brick CE", brick, 0, M::CE, false },
		{ "brick THETA_POR, vapour transport by mu", brick, 0, M::THETA_POR, false },
		{ "brick THETA_EFF, liquid transport by Kl", brick, 0, M::THETA_EFF, false },
		{ "brick THETA_80 with storage", brick, 0, M::THETA_80, true },
		{ "brick THETA_CAP not set", brick, 0, M::THETA_CAP, false },
		{ "brick LAMBDA", brick, 1, M::LAMBDA, false },
		{ "brick AW", brick, 1, M::AW, true },
		{ "brick MEW, the only vapour transport", brick, 1, M::MEW, false },
		{ "brick KLEFF, liquid conductivity", brick, 1, M::KLEFF, false },
		{ "brick DLEFF not set", brick, 1, M::DLEFF, false },
		{ "brick KG with Kg(Theta_l)", brick, 1, M::KG, false },
		{ "brick LAMBDA_V", brick, 1, M::LAMBDA_V, true },
		{ "brick MEW_V", brick, 1, M::MEW_V, true },
		{ "brick ALPHA", brick, 2, M::ALPHA, true },
		{ "brick BETA_THETA_L not set", brick, 2, M::BETA_THETA_L, false },
		{ "storage only THETA_POR", storageOnly, 0, M::THETA_POR, true },
		{ "storage only THETA_EFF", storageOnly, 0, M::THETA_EFF, true },
		{ "storage only THETA_80", storageOnly, 0, M::THETA_80, true },
		{ "storage only SD of a foil", storageOnly, 1, M::SD, false },
		{ "diffusivity SD", diffusivity, 1, M::SD, true },
		{ "diffusivity KLEFF", diffusivity, 1, M::KLEFF, true },
		{ "diffusivity DLEFF", diffusivity, 1, M::DLEFF, false },
		{ "diffusivity MEW beside mew(RH)", diffusivity, 1, M::MEW, true },
		{ "diffusivity THETA_EFF with liquid transport", diffusivity, 0, M::THETA_EFF, false },
		{ "diffusivity KG, linear air permeability", diffusivity, 1, M::KG, false },
		{ "no storage THETA_80", noStorage, 0, M::THETA_80, false },
		{ "no storage THETA_CAP", noStorage, 0, M::THETA_CAP, true },
		{ "air tight KG", noStorage, 1, M::KG, true },
		{ "group 3", brick, 3, 0, false }
	};
	for (const Case & c : cases) {
		load(c.m_material);
		EXPECT_EQ(m_widget.isBasicParameterRemovable(c.m_group, c.m_index), c.m_removable) << c.m_name;
		// the value cell carries the same flag
		for (int r = 0; r < table()->rowCount(); ++r) {
			const QTableWidgetItem * cell = table()->item(r, 1);
			// Finds the row by the stored numbers and not by its label. Index and group are both
			// needed, as indices start again in each group. A parameter without a row, such as
			// LAMBDA_V or one that is not set, is tested by the call above alone.
			if (cell->data(Qt::UserRole).toInt() == c.m_index && cell->data(Qt::UserRole + 1).toInt() == c.m_group) {
				EXPECT_EQ(cell->data(Qt::UserRole + 2).toBool(), c.m_removable) << c.m_name;
			}
		}
	}
}


TEST_F(MaterialEditorTest, TypedValuesLoseTheirBlanks) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	QTableWidgetItem * rho = table()->item(0, 1);
	// Setting the text from code triggers the same change signal as typing, so the widget's
	// clean-up runs before the next line; the tab at the end has to go too.
	rho->setText("  1750 \t");
	EXPECT_EQ(rho->text().toStdString(), "1750");
	// other columns are left as they are
	QTableWidgetItem * unit = table()->item(0, 2);
	unit->setText(" kg/m3 ");
	EXPECT_EQ(unit->text().toStdString(), " kg/m3 ");
	// the cell alone: the material changes only through the value editor
	EXPECT_EQ(m_widget.basicParameterValue(0, MM::Material::RHO), 1800);
}
