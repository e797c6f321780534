#ifndef ConstructionExportFixtureH
#define ConstructionExportFixtureH

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QDialog>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Interface.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include <QtVela_ConstructionView.h>

#include "AppTestSupport.h"
#include "ConstructionWidgetFixture.h"
#include "HyrConstructionSketchExportDialog1D.h"

namespace test {

/*! The construction editor page with constructions for its exports. The material references are
	"A" (red, #c80000), "B" (blue, #0000c8) and "C" (green, #00a000), in this order.
*/
class ConstructionExportTest : public ConstructionWidgetTest {
protected:
	void SetUp() override {
		ConstructionWidgetTest::SetUp();
		std::vector<HYGRION::MaterialReference> & refs = project().m_materials.m_materialReferences;
		refs.clear();
		const struct { const char * m_name; KOR::Color m_color; } materials[] = {
			{ "A", KOR::Color(200, 0, 0, 255) }, { "B", KOR::Color(0, 0, 200, 255) }, { "C", KOR::Color(0, 160, 0, 255) }
		};
		for (const auto & m : materials) {
			HYGRION::MaterialReference ref;
			ref.m_displayName = m.m_name;
			ref.m_color = m.m_color;
			refs.push_back(ref);
		}
	}

	/*! Replaces grid and assignments by a one-dimensional construction: along x a wall (the
		steps as columns, one row of 1 m), along y a floor (one column of 1 m, the steps as rows);
		one z step of 1 m. Element i gets the material names[i]; an empty name leaves it without
		material.
	*/
	void setConstruction1D(bool alongX, const std::vector<double> & steps, const std::vector<std::string> & names) {
		HYGRION::Project & p = project();
		p.m_discretization.m_xSteps.m_data = alongX ? steps : std::vector<double>{ 1.0 };
		p.m_discretization.m_ySteps.m_data = alongX ? std::vector<double>{ 1.0 } : steps;
		p.m_discretization.m_zSteps.m_data = { 1.0 };
		p.m_assignments.m_assignmentList.clear();
		for (unsigned int i = 0; i < names.size(); ++i) {
			if (names[i].empty())
				continue;
			p.m_assignments.m_assignmentList.push_back(alongX ? range(HYGRION::Assignment::ST_MATERIAL, names[i], i, 0, i, 0)
															 : range(HYGRION::Assignment::ST_MATERIAL, names[i], 0, i, 0, i));
		}
		p.m_conditions.m_interfaceList.clear();
		replaceProject();
	}

	/*! Adds an interface of that type (and other side) on the first or the last element. */
	void addInterface(const std::string & name, HYGRION::Interface::type_t type, bool lastElement,
					  HYGRION::Interface::otherSideType_t otherSide = HYGRION::Interface::OS_OTHER) {
		HYGRION::Project & p = project();
		HYGRION::Interface iface;
		iface.m_name = name;
		iface.m_type = type;
		iface.m_otherSideType = otherSide;
		p.m_conditions.m_interfaceList.push_back(iface);
		const bool alongX = p.m_discretization.m_xSteps.m_data.size() > 1;
		const unsigned int last = static_cast<unsigned int>(
			(alongX ? p.m_discretization.m_xSteps : p.m_discretization.m_ySteps).m_data.size() - 1);
		const unsigned int i = lastElement ? last : 0;
		HYGRION::Assignment a = alongX ? range(HYGRION::Assignment::ST_INTERFACE, name, i, 0, i, 0)
									   : range(HYGRION::Assignment::ST_INTERFACE, name, 0, i, 0, i);
		a.m_location = alongX ? (lastElement ? HYGRION::Assignment::SL_RIGHT : HYGRION::Assignment::SL_LEFT)
							  : (lastElement ? HYGRION::Assignment::SL_TOP : HYGRION::Assignment::SL_BOTTOM);
		p.m_assignments.m_assignmentList.push_back(a);
		replaceProject();
	}

	/*! The export dialog the page keeps; null before the first one-dimensional sketch export. */
	HyrConstructionSketchExportDialog1D * exportDialog() {
		return m_widget->findChild<HyrConstructionSketchExportDialog1D *>();
	}

	/*! Triggers the page's sketch export (a ModalScript answers the windows that open). */
	void triggerSketchExport() { action("actionExportSketch")->trigger(); }
};


/*! The parts of the sketch export dialog. */
struct ExportDialogParts {
	explicit ExportDialogParts(QWidget * w) : m_dialog(qobject_cast<HyrConstructionSketchExportDialog1D *>(w)) {}

	bool valid() const { return m_dialog != nullptr; }
	QtVela::ConstructionView * view() const {
		return m_dialog->findChild<QtVela::ConstructionView *>("graphicsViewConstruction");
	}
	QRadioButton * radio(const char * format) const {
		return m_dialog->findChild<QRadioButton *>(QString("radioButton") + format);
	}
	QLineEdit * dimension() const { return m_dialog->findChild<QLineEdit *>("lineEditResolution"); }
	QPushButton * copyButton() const { return m_dialog->findChild<QPushButton *>("pushButtonCopyToClipboard"); }
	QPushButton * writeButton() const { return m_dialog->findChild<QPushButton *>("pushButtonWriteToFile"); }

	HyrConstructionSketchExportDialog1D *	m_dialog;
};


/*! Looks at the sketch export dialog ('inspect' gets its parts) and rejects it. */
inline ModalScript::Step inspectExportDialog(const std::function<void(const ExportDialogParts &)> & inspect) {
	return [inspect](QWidget * w) {
		ExportDialogParts parts(w);
		if (parts.valid())
			inspect(parts);
		else
			ADD_FAILURE() << "not the sketch export dialog: " << describeModal(w);
		closeModal(w);
	};
}

/*! Clicks the format ("PDF", "SVG", "PNG"), types the dimension (unless empty) and clicks one of
	the two buttons; the dialog closes itself or is rejected afterwards.
*/
inline ModalScript::Step exportAs(const char * format, const QString & dimension, bool toFile) {
	const std::string f = format;
	return [f, dimension, toFile](QWidget * w) {
		ExportDialogParts parts(w);
		if (!parts.valid()) {
			ADD_FAILURE() << "not the sketch export dialog: " << describeModal(w);
			closeModal(w);
			return;
		}
		parts.radio(f.c_str())->click();
		if (!dimension.isEmpty())
			parts.dimension()->setText(dimension);
		(toFile ? parts.writeButton() : parts.copyButton())->click();
		if (w->isVisible())
			closeModal(w);
	};
}

} // namespace test

#endif // ConstructionExportFixtureH
