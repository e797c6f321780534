#version 330

// Grid lines fade linearly into the background colour with the distance from the camera.
in vec4 fragColor;

uniform vec3 backColor;

const float FARPLANE = 500.0;

out vec4 finalColor;

void main() {
	float distance = gl_FragCoord.z / gl_FragCoord.w / FARPLANE;
	distance = clamp(distance, 0.0, 1.0);
	finalColor = vec4(fragColor.rgb * (1.0 - distance) + backColor * distance, 1.0);
}
