/*
 * Translates between the six visibility values of the sketch items and the states of six check
 * boxes. Values go in through setVisibilities() and come out through visibilities(), which a
 * change of a box also triggers to emit the complete set. The widget keeps no copy of the values
 * besides the boxes, so there is nothing to hold in step with them.
 */
#include "V2D_ItemVisibilityWidget.h"
#include "ui_V2D_ItemVisibilityWidget.h"

namespace V2D {

namespace {

Qt::CheckState checkState(ObjectsVisibility value) {
	switch (value) {
		case OV_Shown:	return Qt::Checked;
		case OV_Greyed:	return Qt::PartiallyChecked;
		default:		return Qt::Unchecked;
	}
}

// Inverse of checkState() for the three named values; a value outside them became Unchecked there
// and so comes back as OV_Hidden.
ObjectsVisibility visibility(Qt::CheckState state) {
	switch (state) {
		case Qt::Checked:			return OV_Shown;
		case Qt::PartiallyChecked:	return OV_Greyed;
		default:					return OV_Hidden;
	}
}

} // namespace


ItemVisibilityWidget::ItemVisibilityWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ItemVisibilityWidget)
{
	m_ui->setupUi(this);
	// Connected after setupUi(), which creates the boxes; a box missing from this list would
	// change without a signal.
	for (QCheckBox * box : { m_ui->checkBoxMaterials, m_ui->checkBoxContact, m_ui->checkBoxOutputs,
							 m_ui->checkBoxInterfaces, m_ui->checkBoxSources, m_ui->checkBoxInitials })
		connect(box, &QCheckBox::stateChanged, this, &ItemVisibilityWidget::onValueChanged);
}


ItemVisibilityWidget::~ItemVisibilityWidget() {
	delete m_ui;
}


void ItemVisibilityWidget::setVisibilities(const ObjectVisibilities & visibilities) {
	// Each box emits as soon as it changes, so when two differ the first valueChanged() still
	// carries the old value of the second.
	m_ui->checkBoxMaterials->setCheckState(checkState(visibilities[OBJ_Materials]));
	m_ui->checkBoxContact->setCheckState(checkState(visibilities[OBJ_ContactConditions]));
	m_ui->checkBoxInterfaces->setCheckState(checkState(visibilities[OBJ_Interfaces]));
	m_ui->checkBoxInitials->setCheckState(checkState(visibilities[OBJ_InitialConditions]));
	m_ui->checkBoxSources->setCheckState(checkState(visibilities[OBJ_FieldConditions]));
	m_ui->checkBoxOutputs->setCheckState(checkState(visibilities[OBJ_Outputs]));
}


ObjectVisibilities ItemVisibilityWidget::visibilities() const {
	ObjectVisibilities v;
	v[OBJ_Materials] = visibility(m_ui->checkBoxMaterials->checkState());
	v[OBJ_Interfaces] = visibility(m_ui->checkBoxInterfaces->checkState());
	v[OBJ_ContactConditions] = visibility(m_ui->checkBoxContact->checkState());
	v[OBJ_InitialConditions] = visibility(m_ui->checkBoxInitials->checkState());
	v[OBJ_FieldConditions] = visibility(m_ui->checkBoxSources->checkState());
	v[OBJ_Outputs] = visibility(m_ui->checkBoxOutputs->checkState());
	return v;
}


void ItemVisibilityWidget::onValueChanged() {
	emit valueChanged(visibilities());
}

} // namespace V2D
