#ifndef Hyr3DKeyboardMouseHandlerH
#define Hyr3DKeyboardMouseHandlerH

#include <QPoint>
#include <Qt>

#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

/*! Input state of the 3D view between two frames: watched keys, the left, middle and right
	mouse buttons, the mouse position of the last press or delta, and accumulated wheel steps.
	A key or button is up (0), down (1) or released (2); released states become up again in
	forgetReleasedStates(), after a frame has seen them.
*/
class Hyr3DKeyboardMouseHandler {
public:
	enum KeyState { StateUp = 0, StateDown = 1, StateReleased = 2 };

	virtual ~Hyr3DKeyboardMouseHandler() = default;

	/*! Watches a key (Qt key code) unless it is watched already. */
	void registerKey(int key);
	void clearKeys();

	/*! Sets a watched key down; false for a key not watched. */
	bool pressKey(int key);
	/*! Sets a watched key released; false for a key not watched. */
	bool releaseKey(int key);
	bool isKeyDown(int key) const;

	/*! Sets the left, middle or right button down and stores the global position; false for others. */
	bool pressMouseButton(Qt::MouseButton button, const QPoint & globalPos);
	bool releaseMouseButton(Qt::MouseButton button);
	bool isMouseButtonDown(Qt::MouseButton button) const;

	/*! The movement since the stored position, which becomes globalPos. */
	QPoint takeMouseDelta(const QPoint & globalPos);
	const QPoint & mousePos() const { return m_mousePos; }

	int wheelSteps() const { return m_wheelSteps; }
	/*! The accumulated wheel steps, then 0. */
	int takeWheelSteps();

	/*! Released keys and buttons become up; down stays down. */
	void forgetReleasedStates();

	/*! Auto-repeated key events are ignored; other keys stay accepted even when not watched. */
	void keyPressEvent(QKeyEvent * event);
	void keyReleaseEvent(QKeyEvent * event);
	void mousePressEvent(QMouseEvent * event);
	void mouseReleaseEvent(QMouseEvent * event);
	/*! A pixel delta adds one step per pixel (touchpads); otherwise one step per 15 degrees of
		the angle delta (a mouse notch of 120 units).
	*/
	void wheelEvent(QWheelEvent * event);

private:
	int * buttonState(Qt::MouseButton button);

	std::vector<int>	m_keys;
	std::vector<int>	m_keyStates;
	int					m_leftButtonState = StateUp;
	int					m_middleButtonState = StateUp;
	int					m_rightButtonState = StateUp;
	QPoint				m_mousePos;
	int					m_wheelSteps = 0;
};

#endif // Hyr3DKeyboardMouseHandlerH
