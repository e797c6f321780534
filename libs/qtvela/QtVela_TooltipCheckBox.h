#ifndef QtVela_TooltipCheckBoxH
#define QtVela_TooltipCheckBoxH

#include "QtVela_TooltipButton.h"

namespace QtVela {

/*! A check box with the library's own tool-tip bubble and an information icon after its text
	while it has tool-tip text (see TooltipButton). GUI thread only.
*/
class QTVELA_EXPORT TooltipCheckBox : public TooltipButton<QCheckBox, QStyle::SE_CheckBoxContents> {
	Q_OBJECT
	Q_PROPERTY(QString tooltipText READ tooltipText WRITE setTooltipText)
public:
	explicit TooltipCheckBox(QWidget * parent = nullptr);
	/*! Stores the text as the check box's text. */
	TooltipCheckBox(const QString & text, QWidget * parent = nullptr);
};

} // namespace QtVela

#endif // QtVela_TooltipCheckBoxH
