"""Painted meshes to model with. Models stand on the origin and face -Y, with Z up; angles are degrees."""
import copy
from math import cos, pi, radians, sin

import bpy
import numpy as np
from mathutils import Euler, Vector
from mathutils.bvhtree import BVHTree


def rgb(colour):
    return np.array([int(colour[i:i + 2], 16) / 255 for i in (0, 2, 4)], np.float32)


def rotation(turn):
    return Euler([radians(a) for a in turn]).to_matrix()


def ramp(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


class Shape:

    def __init__(self, verts, faces, colour):
        self.verts, self.faces = np.array(verts, float), faces
        self.colours, self.finish = np.tile(rgb(colour), (len(verts), 1)), ' mgf'.index(colour[6:] or ' ')

    def put(self, at=(0, 0, 0), turn=(0, 0, 0), size=1):
        """A scaled, turned and moved copy."""
        other = copy.copy(self)
        other.verts = (self.verts * size) @ np.array(rotation(turn)).T + at
        return other

    def paint(self, colour, at, radii, soft=.1):
        """Airbrushes what lies inside an ellipsoid, and inside its mirror image."""
        folded = np.column_stack([abs(self.verts[:, 0]), self.verts[:, 1:]])
        cover = ramp(1 + soft, 1 - soft, np.linalg.norm((folded - at) / radii, axis=1))[:, None]
        self.colours = self.colours * (1 - cover) + rgb(colour) * cover
        return self

    def mesh(self):
        mesh = bpy.data.meshes.new('part')
        mesh.from_pydata(self.verts.tolist(), [], self.faces)
        return mesh


def put(shapes, *args, **kwargs):
    return [s.put(*args, **kwargs) for s in shapes]


def mirror(shapes):
    return put(shapes, size=(-1, 1, 1))


def pair(*shapes):
    return [*shapes, *mirror(shapes)]


def surface(shape):
    return BVHTree.FromPolygons(shape.verts.tolist(), shape.faces)


def symmetric(*half):
    return [*half, *[(-x, z) for x, z in reversed(half) if x]]


def loft(rings, colour):
    n, last = len(rings[0]), len(rings) - 1
    faces = [(j * n + i, j * n + (i + 1) % n, j * n + n + (i + 1) % n, j * n + n + i) for j in range(last)
             for i in range(n)]
    return Shape(np.concatenate(rings), faces + [range(n - 1, -1, -1), range(last * n, last * n + n)], colour)


def lathe(profile, colour, sides=36):
    """Spins (radius, z) points around Z."""
    angles = np.arange(sides) * 2 * pi / sides
    return loft([[(r * cos(a), r * sin(a), z) for a in angles] for r, z in profile], colour)


def ball(at, radii, colour, turn=(0, 0, 0), box=1):
    """An ellipsoid; a box below 1 squares it toward a rounded block."""
    shape = lathe([(sin(a), -cos(a)) for a in np.linspace(.02, pi - .02, 21)], colour)
    shape.verts /= np.linalg.norm(shape.verts, 2 / box, axis=1)[:, None]
    return shape.put(at, turn, radii)


def band(radius, thick, colour):
    return lathe([(radius + thick * sin(a), -thick * cos(a)) for a in np.linspace(0, pi, 7)], colour)


def soften(points, rounds, closed=False):
    p = np.array(points, float)
    for _ in range(rounds):
        a, b = (p, np.roll(p, -1, 0)) if closed else (p[:-1], p[1:])
        cut = np.stack([.75 * a + .25 * b, .25 * a + .75 * b], 1).reshape(-1, p.shape[1])
        p = cut if closed else np.vstack([p[:1], cut, p[-1:]])
    return p


def tube(colour, *points):
    """A curved, round-ended limb, horn or lock of fur along (x, y, z, radius) points."""
    p, rings, side = soften(points, 3), [], Vector((1, .013, .017))
    for i, (point, along) in enumerate(zip(p, np.gradient(p[:, :3], axis=0))):
        along = Vector(along).normalized()
        side = (side - side.project(along)).normalized()
        circle = np.array([side * cos(a) + along.cross(side) * sin(a) for a in np.arange(14) * pi / 7])
        for a in (-1.5, -1, -.5, 0) if i == 0 else (0, .5, 1, 1.5) if i == len(p) - 1 else (0, ):
            rings.append(point[:3] + point[3] * (circle * cos(a) + np.array(along) * sin(a)))
    return loft(rings, colour)


def plate(colour, outline, thick, rounds=0, bevel=.2, bend=0, hub=None):
    """A bevelled slab cut to an (x, z) outline, all of which must be in sight of the hub."""
    edge = soften(outline, rounds, True)
    hub = edge.mean(0) if hub is None else np.array(hub)
    steps = [(k, -thick) for k in np.linspace(.01, 1 - bevel, 8)] + [(1, -thick * .15)]
    steps += [(k, -y) for k, y in reversed(steps)]
    return loft([[(x, y + bend * x * x, z) for x, z in hub + (edge - hub) * k] for k, y in steps], colour)


def fuse(colour, *shapes, grain=.016, melt=10):
    """Melts shapes into one skin. This is what turns primitives into a sculpt."""
    starts = np.cumsum([0] + [len(s.verts) for s in shapes]).tolist()
    faces = [[i + start for i in face] for s, start in zip(shapes, starts) for face in s.faces]
    obj = link(Shape(np.concatenate([s.verts for s in shapes]), faces, colour).mesh())
    obj.modifiers.new('', 'REMESH').voxel_size = grain
    smooth = obj.modifiers.new('', 'SMOOTH')
    smooth.factor, smooth.iterations = 1, melt
    mesh = obj.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    shape = Shape([v.co[:] for v in mesh.vertices], [p.vertices[:] for p in mesh.polygons], colour)
    bpy.data.objects.remove(obj)
    return shape


def link(data):
    obj = bpy.data.objects.new('part', data)
    bpy.context.scene.collection.objects.link(obj)
    return obj
