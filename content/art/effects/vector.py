"""Builds SVG drawings from Python. Lengths are pixels, y points down, angles are degrees clockwise from +x."""
from math import cos, radians, sin

INK = '#25142e'


def _attributes(style):
    return ''.join(f' {name.replace("_", "-")}="{value}"' for name, value in style.items())


def polar(radius, angle, flatten=1):
    return radius * cos(radians(angle)), radius * sin(radians(angle)) * flatten


def edged(width=3, colour=INK):
    """The style of an outline that shows `width` outside the fill."""
    return {'stroke': colour, 'stroke_width': 2 * width, 'paint_order': 'stroke'}


def group(*parts, at=(0, 0), turn=0, size=1, opacity=1):
    """Parts are drawings or lists of drawings; `size` is a factor or a pair of them."""
    across, down = size if isinstance(size, tuple) else (size, size)
    body = ''.join(part if isinstance(part, str) else ''.join(part) for part in parts)
    if not across or not down:
        return ''
    return (f'<g transform="translate({at[0]:.2f} {at[1]:.2f}) rotate({turn:.2f}) scale({across:.4f} {down:.4f})"'
            f' opacity="{opacity:.3f}">{body}</g>')


def path(outline, fill, **style):
    return f'<path d="{outline}" fill="{fill}"{_attributes(style)}/>'


def line(outline, colour, width, **style):
    return path(outline, 'none', stroke=colour, stroke_width=width, **style)


def polygon(points, fill, **style):
    return path('M' + 'L'.join(f'{x:.2f} {y:.2f}' for x, y in points) + 'Z', fill, **style)


def oval(x, y, across, down, fill, **style):
    if across <= 0 or down <= 0:
        return ''
    return f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{across:.2f}" ry="{down:.2f}" fill="{fill}"{_attributes(style)}/>'


def disc(x, y, radius, fill, **style):
    return oval(x, y, radius, radius, fill, **style)


def box(x, y, width, height, fill, **style):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}"{_attributes(style)}/>'


def glow(radius, colour, opacity=1):
    name = 'glow' + colour[1:]
    stops = ''.join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{cover}"/>'
                    for at, cover in ((0, 1), (.35, .65), (.7, .17), (1, 0)))
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + disc(0, 0, radius, f'url(#{name})',
                                                                          opacity=opacity)


def star(points, outer, inner, fill, **style):
    return polygon([polar(inner if i % 2 else outer, i * 180 / points - 90) for i in range(2 * points)], fill, **style)


def sparkle(radius, fill, **style):
    r, w = radius, radius * .13
    return path(f'M0 {-r}Q{w} {-w} {r} 0Q{w} {w} 0 {r}Q{-w} {w} {-r} 0Q{-w} {-w} 0 {-r}Z', fill, **style)


def cloud(puffs, tones, edge=3):
    """Melts (x, y, radius) puffs into one outlined mass; tones are outline, shade, body and light."""
    outline, shade, body, light = tones
    puffs = [puff for puff in puffs if puff[2] > 1.5]
    return group([disc(x, y, r + edge, outline) for x, y, r in puffs], [disc(x, y, r, shade) for x, y, r in puffs],
                 [disc(x + r * .08, y - r * .14, r * .83, body) for x, y, r in puffs],
                 [disc(x + r * .22, y - r * .34, r * .45, light) for x, y, r in puffs])


def document(drawing, left, top, width, height):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="{left} {top} {width} {height}" stroke-linejoin="round" stroke-linecap="round">{drawing}</svg>')
