#version 330

// Grid lines: one colour for every vertex; the grid feeds x and y only, z defaults to 0.
layout(location = 0) in vec3 position;

uniform mat4 worldToView;
uniform vec3 lineColor;

out vec4 fragColor;

void main() {
	gl_Position = worldToView * vec4(position, 1.0);
	fragColor = vec4(lineColor, 1.0);
}
