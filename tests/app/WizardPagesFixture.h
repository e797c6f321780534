#ifndef WizardPagesFixtureH
#define WizardPagesFixtureH

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <KOR_UnitVector.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "HyrNewProjectWPAssessments.h"
#include "HyrNewProjectWPGeometry.h"
#include "HyrNewProjectWPInterfaces.h"
#include "HyrNewProjectWPMaterials.h"
#include "HyrNewProjectWPOutputs.h"
#include "HyrNewProjectWizardDialog.h"
#include "WizardTestSupport.h"

namespace test {

/*! The values of a step list. */
inline std::vector<double> steps(const KOR::UnitVector & v) {
	return v.m_data;
}

/*! The values agree within 'tolerance' (absolute), as many as expected. */
inline ::testing::AssertionResult nearlyEqual(const std::vector<double> & actual, const std::vector<double> & expected,
											  double tolerance = 1e-12)
{
	::testing::AssertionResult failure = ::testing::AssertionFailure();
	bool ok = actual.size() == expected.size();
	for (std::size_t i = 0; ok && i < actual.size(); ++i)
		ok = std::fabs(actual[i] - expected[i]) <= tolerance;
	if (ok)
		return ::testing::AssertionSuccess();
	failure << "got";
	for (double v : actual)
		failure << " " << v;
	failure << ", expected";
	for (double v : expected)
		failure << " " << v;
	return failure;
}

/*! An assignment as "<type> <location> <reference> x1 y1 z1 x2 y2 z2". */
inline std::string assignmentText(const HYGRION::Assignment & a) {
	const HYGRION::Range & r = a.m_range;
	return std::string(HYGRION::KeywordList::Keyword("Assignment::type_t", a.m_type)) + " "
		+ HYGRION::KeywordList::Keyword("Assignment::location_t", a.m_location) + " " + a.m_referenceName + " "
		+ std::to_string(r.x1) + " " + std::to_string(r.y1) + " " + std::to_string(r.z1) + " " + std::to_string(r.x2)
		+ " " + std::to_string(r.y2) + " " + std::to_string(r.z2);
}

/*! The texts of all assignments of the project, in list order. */
inline std::vector<std::string> assignmentTexts(const HYGRION::Project & project) {
	std::vector<std::string> texts;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		texts.push_back(assignmentText(a));
	return texts;
}

/*! Edits one layer of the geometry page's table as the user does, through the table's editors:
	the thickness (when not negative) and the material (when not empty) are committed.
*/
inline void editLayer(HyrNewProjectWPGeometry * page, int row, double thickness, const QString & material) {
	QTableWidget * table = page->findChild<QTableWidget *>("tableWidgetLayers");
	QAbstractItemDelegate * delegate = table->itemDelegate();
	if (thickness >= 0) {
		const QModelIndex index = table->model()->index(row, 0);
		QWidget * editor = delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index);
		ASSERT_NE(qobject_cast<QDoubleSpinBox *>(editor), nullptr);
		delegate->setEditorData(editor, index);
		qobject_cast<QDoubleSpinBox *>(editor)->setValue(thickness);
		delegate->setModelData(editor, table->model(), index);
		delete editor;
	}
	if (!material.isEmpty()) {
		const QModelIndex index = table->model()->index(row, 1);
		QWidget * editor = delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index);
		QComboBox * combo = qobject_cast<QComboBox *>(editor);
		ASSERT_NE(combo, nullptr);
		delegate->setEditorData(editor, index);
		ASSERT_NE(combo->findText(material), -1) << material.toStdString();
		combo->setCurrentIndex(combo->findText(material));
		delegate->setModelData(editor, table->model(), index);
		delete editor;
	}
}

/*! The assistant over the fixture's databases, with its pages at hand. */
class WizardPagesTest : public WizardFixture {
protected:
	void SetUp() override {
		WizardFixture::SetUp();
		newWizard();
	}
	void TearDown() override {
		m_wizard.reset();
		WizardFixture::TearDown();
	}

	/*! Replaces the assistant by a new one. */
	void newWizard() {
		m_wizard.reset();
		m_wizard.reset(new HyrNewProjectWizardDialog(m_window.get()));
	}

	HyrNewProjectWPMaterials * materialsPage() const { return qobject_cast<HyrNewProjectWPMaterials *>(m_wizard->page(4)); }
	HyrNewProjectWPGeometry * geometryPage() const { return qobject_cast<HyrNewProjectWPGeometry *>(m_wizard->page(5)); }
	HyrNewProjectWPInterfaces * interfacesPage() const { return qobject_cast<HyrNewProjectWPInterfaces *>(m_wizard->page(6)); }
	HyrNewProjectWPOutputs * outputsPage() const { return qobject_cast<HyrNewProjectWPOutputs *>(m_wizard->page(7)); }
	HyrNewProjectWPAssessments * assessmentsPage() const {
		return qobject_cast<HyrNewProjectWPAssessments *>(m_wizard->page(8));
	}

	/*! A widget of a page by its name; fails the test when there is none. */
	template <typename W>
	W * child(QWizardPage * page, const char * name) const {
		W * w = page->findChild<W *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	/*! Materials "A" and "B" (two database materials under the names the layers use). */
	static std::vector<HYGRION::MaterialReference> materialsAB() {
		return { materialReference("A", "${Material Database}/brick_7.m6", 0xffc0603c),
				 materialReference("B", "${Material Database}/foil_8.m6", 0xff202020) };
	}

	/*! The layered construction (type 0, 1 or 4) or counts of another type on the geometry page,
		with the materials A and B offered.
	*/
	void setConstruction(int type, const std::vector<HyrNewProjectLayer> & layers) {
		geometryPage()->setMaterials(materialsAB());
		geometryPage()->setLayers(type, layers);
	}

	/*! Geometry and interfaces written, then discretised: what the assistant does after Finish,
		for these two pages (the project holds materials A and B).
	*/
	HYGRION::Project storeGeometryAndInterfaces() const {
		HYGRION::Project p;
		p.m_materials.m_materialReferences = materialsAB();
		geometryPage()->storeGeometry(p.m_discretization, p.m_assignments, p.m_materials);
		interfacesPage()->storeInterfaces(p);
		geometryPage()->applyDiscretisation(p.m_discretization, p.m_assignments, p.m_materials);
		return p;
	}

	std::unique_ptr<HyrNewProjectWizardDialog>	m_wizard;
};

} // namespace test

#endif // WizardPagesFixtureH
