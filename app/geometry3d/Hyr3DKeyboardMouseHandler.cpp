/*
 * Turns Qt key, mouse and wheel events into state that a caller can poll. The event handlers feed
 * the press and release methods, which return false for unregistered keys and for buttons other
 * than left, middle and right. Movement and wheel turns are handed out once by the take methods,
 * and forgetReleasedStates() ends the released phase of buttons and keys.
 */
#include "Hyr3DKeyboardMouseHandler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

void Hyr3DKeyboardMouseHandler::registerKey(int key) {
	if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end())
		return;
	// Both vectors share one index per key, so they must grow and be cleared together.
	m_keys.push_back(key);
	m_keyStates.push_back(StateUp);
}

void Hyr3DKeyboardMouseHandler::clearKeys() {
	m_keys.clear();
	m_keyStates.clear();
}

bool Hyr3DKeyboardMouseHandler::pressKey(int key) {
	auto it = std::find(m_keys.begin(), m_keys.end(), key);
	if (it == m_keys.end())
		return false;
	m_keyStates[std::size_t(it - m_keys.begin())] = StateDown;
	return true;
}

bool Hyr3DKeyboardMouseHandler::releaseKey(int key) {
	auto it = std::find(m_keys.begin(), m_keys.end(), key);
	if (it == m_keys.end())
		return false;
	m_keyStates[std::size_t(it - m_keys.begin())] = StateReleased;
	return true;
}

bool Hyr3DKeyboardMouseHandler::isKeyDown(int key) const {
	auto it = std::find(m_keys.begin(), m_keys.end(), key);
	return it != m_keys.end() && m_keyStates[std::size_t(it - m_keys.begin())] == StateDown;
}

int * Hyr3DKeyboardMouseHandler::buttonState(Qt::MouseButton button) {
	switch (button) {
		case Qt::LeftButton: return &m_leftButtonState;
		case Qt::MiddleButton: return &m_middleButtonState;
		case Qt::RightButton: return &m_rightButtonState;
		default: return nullptr;
	}
}

bool Hyr3DKeyboardMouseHandler::pressMouseButton(Qt::MouseButton button, const QPoint & globalPos) {
	int * state = buttonState(button);
	if (state == nullptr)
		return false;
	*state = StateDown;
	// Sets the reference for takeMouseDelta(): after a press at (100, 100), a call with (110, 95)
	// gives (10, -5) and the next difference counts from (110, 95).
	m_mousePos = globalPos;
	return true;
}

bool Hyr3DKeyboardMouseHandler::releaseMouseButton(Qt::MouseButton button) {
	int * state = buttonState(button);
	if (state == nullptr)
		return false;
	*state = StateReleased;
	return true;
}

bool Hyr3DKeyboardMouseHandler::isMouseButtonDown(Qt::MouseButton button) const {
	switch (button) {
		case Qt::LeftButton: return m_leftButtonState == StateDown;
		case Qt::MiddleButton: return m_middleButtonState == StateDown;
		case Qt::RightButton: return m_rightButtonState == StateDown;
		default: return false;
	}
}

QPoint Hyr3DKeyboardMouseHandler::takeMouseDelta(const QPoint & globalPos) {
	const QPoint delta = globalPos - m_mousePos;
	m_mousePos = globalPos;
	return delta;
}

int Hyr3DKeyboardMouseHandler::takeWheelSteps() {
	const int steps = m_wheelSteps;
	m_wheelSteps = 0;
	return steps;
}

void Hyr3DKeyboardMouseHandler::forgetReleasedStates() {
	for (int * state : {&m_leftButtonState, &m_middleButtonState, &m_rightButtonState})
		if (*state == StateReleased)
			*state = StateUp;
	// Masks the lowest bit instead of comparing as above, so the result depends on the numeric
	// values of the state constants.
	for (int & s : m_keyStates)
		s &= 1;
}

void Hyr3DKeyboardMouseHandler::keyPressEvent(QKeyEvent * event) {
	if (event->isAutoRepeat()) {
		event->ignore();
		return;
	}
	pressKey(event->key());
}

void Hyr3DKeyboardMouseHandler::keyReleaseEvent(QKeyEvent * event) {
	// Auto-repeat can send releases for a key that is still held; recording them would make
	// isKeyDown() turn false too early.
	if (event->isAutoRepeat()) {
		event->ignore();
		return;
	}
	releaseKey(event->key());
}

void Hyr3DKeyboardMouseHandler::mousePressEvent(QMouseEvent * event) {
	const QPointF p = event->globalPosition();
	pressMouseButton(event->button(), QPoint(int(std::round(p.x())), int(std::round(p.y()))));
}

void Hyr3DKeyboardMouseHandler::mouseReleaseEvent(QMouseEvent * event) {
	releaseMouseButton(event->button());
}

void Hyr3DKeyboardMouseHandler::wheelEvent(QWheelEvent * event) {
	if (!event->pixelDelta().isNull()) {
		m_wheelSteps += event->pixelDelta().y();
	}
	else {
		// Angles come in eighths of a degree: 120 gives 15 degrees and one step, 60 gives 7.5,
		// rounded to 8, and still one step, 40 gives 5 and none.
		const QPointF degrees = QPointF(event->angleDelta()) / 8.0;
		const long dx = std::lround(degrees.x());
		const long dy = std::lround(degrees.y());
		if (dx != 0 || dy != 0)
			m_wheelSteps += int(std::lround(double(dy) / 15.0));
	}
	event->accept();
}
