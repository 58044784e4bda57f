"""Turns shapes into pictures. Cycles only measures the scene (colour, normal, depth, shadow); shade() paints it."""
import os
import tempfile
from math import cos, pi, radians, sin

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image

from kit.palette import FLAT, INK, METAL
from kit.shapes import link, ramp, rgb, rotation

PIXELS_PER_UNIT, FRAME, FOOT = 100, (704, 640), (352, 480)
PITCH = 32  # shallower than the field, so that faces show
KEY = Vector((.42, .55, .72)).normalized()  # the sun, in camera space
PASSES = 'DiffCol', 'Normal', 'Depth', 'IndexOB', 'DiffDir', 'AO'
SCRATCH = tempfile.TemporaryDirectory()


def add(shape):
    mesh = shape.mesh()
    mesh.polygons.foreach_set('use_smooth', [True] * len(mesh.polygons))
    mesh.use_auto_smooth, mesh.auto_smooth_angle = len(shape.verts) < 2000, radians(38)
    paint = np.column_stack([shape.colours, np.ones(len(shape.verts))])
    mesh.color_attributes.new('paint', 'FLOAT_COLOR', 'POINT').data.foreach_set('color', paint.ravel())
    mesh.materials.append(bpy.data.materials['paint'])
    obj = link(mesh)
    obj.pass_index = len(bpy.data.objects) * 4 + shape.finish
    return obj


def studio():
    """Starts an empty scene with the camera, the sun and the one material."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene, layer = bpy.context.scene, bpy.context.view_layer
    scene.render.engine, scene.render.film_transparent, scene.render.use_persistent_data = 'CYCLES', True, True
    cycles = scene.cycles
    cycles.samples, cycles.max_bounces, cycles.filter_width = 6, 0, .01
    cycles.use_denoising = cycles.use_adaptive_sampling = False
    scene.world = bpy.data.worlds.new('dark')
    scene.world.color, scene.world.light_settings.distance = (0, 0, 0), .3
    scene.camera, sun = link(bpy.data.cameras.new('camera')), link(bpy.data.lights.new('sun', 'SUN'))
    scene.camera.data.type, scene.camera.data.clip_end, sun.data.energy, sun.data.angle = 'ORTHO', 200, pi, .12
    sun.parent, sun.rotation_euler = scene.camera, KEY.to_track_quat('Z', 'Y').to_euler()
    material = bpy.data.materials.new('paint')
    material.use_nodes = scene.use_nodes = True
    nodes, links = material.node_tree.nodes, material.node_tree.links
    colour, diffuse = nodes.new('ShaderNodeVertexColor'), nodes.new('ShaderNodeBsdfDiffuse')
    links.new(colour.outputs[0], diffuse.inputs[0])
    links.new(diffuse.outputs[0], nodes['Material Output'].inputs[0])
    for name in 'diffuse_color', 'normal', 'z', 'object_index', 'diffuse_direct', 'ambient_occlusion':
        setattr(layer, 'use_pass_' + name, True)
    files = scene.node_tree.nodes.new('CompositorNodeOutputFile')
    files.base_path, files.format.file_format, files.format.exr_codec = SCRATCH.name, 'OPEN_EXR', 'NONE'
    for name in PASSES:
        scene.node_tree.links.new(scene.node_tree.nodes['Render Layers'].outputs[name], files.file_slots.new(name))


def bounds(pitch):
    """Left, top, right and bottom of all that is visible, in units from the foot point with y down."""
    bpy.context.view_layer.update()
    view, points = np.array(rotation((90 - pitch, 0, 0)))[:, :2] * (1, -1), []
    for obj in bpy.data.objects:
        if obj.type == 'MESH' and not obj.hide_render:
            verts, matrix = np.empty(len(obj.data.vertices) * 3, np.float32), np.array(obj.matrix_world)
            obj.data.vertices.foreach_get('co', verts)
            points.append((verts.reshape(-1, 3) @ matrix[:3, :3].T + matrix[:3, 3]) @ view)
    return np.concatenate([np.min([p.min(0) for p in points], 0), np.max([p.max(0) for p in points], 0)])


def measure(box, pitch, scale, over):
    """Renders the passes of a pixel box around the foot point, `over` times too large."""
    scene, view = bpy.context.scene, rotation((90 - pitch, 0, 0))
    width, height = int(box[2] - box[0]), int(box[3] - box[1])
    scene.render.resolution_x, scene.render.resolution_y = width * over, height * over
    scene.camera.data.ortho_scale, scene.camera.rotation_euler = max(width, height) / scale, view.to_euler()
    scene.camera.location = view @ Vector(((box[0] + box[2]) / 2 / scale, -(box[1] + box[3]) / 2 / scale, 60))
    bpy.ops.render.render()
    passes = []
    for name in PASSES:
        image = bpy.data.images.load(os.path.join(SCRATCH.name, name + '0001.exr'))
        pixels = np.empty(width * height * over * over * 4, np.float32)
        image.pixels.foreach_get(pixels)
        bpy.data.images.remove(image)
        passes.append(pixels.reshape(height * over, -1, 4)[::-1, :, :3 if name in PASSES[:2] else 1].copy())
    passes[1] = passes[1] @ np.array(view, np.float32)
    return passes


def around(image, radius, taps):
    for a in np.arange(taps) * 2 * pi / taps:
        yield np.roll(image, (round(radius * sin(a)), round(radius * cos(a))), (0, 1))


def shade(passes, over, outline=2.8):
    """Toon light, rim, inner lines and outline; returns the picture at its final size."""

    def mix(a, b, t):
        return a + (b - a) * t

    def facing(direction):
        return normal @ np.array(Vector(direction).normalized(), np.float32)[:, None]

    base, normal, depth, index, sun, open_sky = passes
    solid, finish, key = index > 0, index.astype(int) % 4, facing(KEY)
    lit = ramp(.2, .42, key) * np.clip(sun / np.maximum(key, .05), 0, 1)
    shadow = base ** 1.3 * rgb('c0aede') + rgb('06041a')
    colour = mix(shadow, base, lit) * (.98 + .07 * normal[..., 1:2])
    colour = mix(colour, base ** .7 * rgb('fffbe0') + .04, .6 * ramp(.8, .92, key) * lit)
    colour = mix(shadow * shadow ** .4 * .8, colour, .42 + .58 * open_sky)
    horizon = ramp(.26, .1, abs(normal[..., 1:2] + .16 + .4 * normal[..., :1]))
    colour = mix(colour, shadow * shadow ** .5, .5 * horizon * (finish == METAL))
    glint = ramp(.955, .975, facing(KEY + Vector((0, 0, .7)))) * lit
    colour = mix(colour, 1, glint * np.array((0, .7, .5, 0), np.float32)[finish])
    clear = np.roll(depth, (2 * over, 3 * over), (0, 1)) - depth > .3
    colour = mix(colour, base * .5 + rgb('86a0b0'), .75 * clear * ramp(.25, .7, facing((-.9, .45, 0))))
    colour = np.where(finish == FLAT, base, colour)
    line = np.zeros_like(depth)
    for near, other in zip(around(depth, 1.2 * over, 8), around(index, 1.2 * over, 8)):
        seam = (other != index) & (other % 4 != FLAT) & (near < depth)
        line = np.maximum(line, np.maximum(ramp(.07, .16, depth - near), .55 * seam))
    colour = mix(colour, shadow * .25 + rgb(INK) * .55, line * (finish != FLAT))
    alpha = np.logical_or.reduce([solid, *around(solid, outline * over, 20), *around(solid, outline * over / 2, 8)])
    pixels = np.dstack([np.where(solid, colour, rgb(INK)), alpha])
    return Image.fromarray((pixels.clip(0, 1) * 255 + .5).astype(np.uint8)).reduce(over)


def picture(size=FRAME, foot=FOOT, pitch=PITCH, scale=PIXELS_PER_UNIT, over=2):
    box = np.round(bounds(pitch) * scale).astype(int) + (-5, -5, 5, 5)
    corner, image = box[:2] + foot, Image.new('RGBA', size)
    assert min(corner) >= 0 and all(box[2:] + foot <= size), 'the figure leaves its frame'
    image.paste(shade(measure(box, pitch, scale, over), over), tuple(corner))
    return image
