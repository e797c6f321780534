#ifndef HyrBoundaryConditionWidgetVOCDiffusionH
#define HyrBoundaryConditionWidgetVOCDiffusionH

#include "HyrBoundaryConditionAbstractWidget.h"

namespace Ui {
class HyrBoundaryConditionWidgetVOCDiffusion;
}

/*! Page of VOC diffusion conditions (kind Exchange): the VOCDensity row, the Temperature row
	(optional: checked only when the user entered something new) and the mass transfer
	coefficient in m/s, which starts empty for a condition without one.
*/
class HyrBoundaryConditionWidgetVOCDiffusion : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetVOCDiffusion(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetVOCDiffusion() override;

	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetVOCDiffusion *	m_ui;
};

#endif // HyrBoundaryConditionWidgetVOCDiffusionH
