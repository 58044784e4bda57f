"""The skeleton that a figure is hung on."""
from math import radians

import numpy as np
from mathutils import Matrix, Vector

from kit.render import add
from kit.shapes import link, mirror, rotation


class Rig:
    """Rigid parts on joints. All is modelled in place; a pose maps joints to (turn xyz[, shift xyz])."""

    def __init__(self):
        self.root, self.joints = link(None), {}
        self.size = 1  # of the whole figure
        self.plinth = .7  # the radius that its statue stands on

    def joint(self, name, parent, pivot, *shapes):
        self.joints[name] = parent, Vector(pivot), [add(s) for s in shapes]

    def limbs(self, name, parent, pivot, *shapes):
        self.joint(name + 'L', parent, pivot, *shapes)
        self.joint(name + 'R', parent, (-pivot[0], *pivot[1:]), *mirror(shapes))

    def pose(self, pose, yaw):
        """'squash' flattens the whole figure, and 'hide' lists the joints that are not drawn."""
        self.root.scale = (1 + np.array((.5, .5, -1)) * pose.get('squash', 0)) * self.size
        self.root.rotation_euler.z, world = radians(yaw), {None: Matrix()}
        for name, (parent, pivot, parts) in self.joints.items():
            p = (*pose.get(name, ()), 0, 0, 0, 0, 0, 0)
            world[name] = (world[parent] @ Matrix.Translation(pivot + Vector(p[3:6]))
                           @ rotation(p[:3]).to_4x4() @ Matrix.Translation(-pivot))
            for obj in parts:
                obj.parent, obj.matrix_basis, obj.hide_render = self.root, world[name], name in pose.get('hide', ())
