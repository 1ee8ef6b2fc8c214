#!/usr/bin/env python3
"""Writes the pets' behaviour trees, assets/behavior/*.json.

pet_<kind>.json, one per pet kind, is the tree of every room's model of that
kind. From the most urgent down, the pet:
  holds still while a touch or an action button plays ("IsAction"): a touch
    ends a walk;
  walks to the tapped ground point ("IsCanMove", set by a ground tap);
  follows the laser dot at a gait chosen by its hunger, when a toy sets
    "IsLaser" and "LaserTarget";
  plays with its ball when it sees it: runs and punches it, or follows it at
    a gait chosen by hunger, then kicks it;
  sulks at its spot now and then while happiness is at most 30;
  plays the hungry or sleepy action now and then while that need is at most 30.
The action, walk and laser branches interrupt whatever lower branch runs.

companion_chick.json and companion_husky.json are the companions' trees: they
walk with the pet (to the pet's tapped point) and consume action requests.

Kinds differ in little: the husky builds sulk with the two-pet task, and the
kinds that have no paws to kick with (snake, birds) only punch the ball.

Usage: scripts/make_pet_trees.py [output-dir]
"""

import json
import os
import sys

KINDS = ["monkey", "puppy", "chick", "mouse", "dragon", "snake", "rabbit", "sheep", "pig", "pony",
         "calf", "tiger", "cat", "puppyandchick", "huskydog", "dinosaur", "bird", "parrot", "dog",
         "basset", "unicorn"]
NO_KICK = {"snake", "chick", "bird", "parrot"}


def var(name):
    return {"var": name}


def task(name, **settings):
    node = {"type": "task", "name": name}
    if settings:
        node["settings"] = settings
    return node


def seq(*children, abort=None):
    node = {"type": "sequence", "children": list(children)}
    if abort:
        node["abort"] = abort
    return node


def low(need):
    return task("CompareSharedFloat2", variable=var(need), compareTo=30.0, IsBigger=False)


def pet_tree(kind):
    sulk = "PlayerUnHappyHusky" if kind == "huskydog" else "PlayerUnHappy"
    punch = seq(task("Seek2", arriveDistance=1.1), task("AddForce2"))
    follow = seq(task("UseLaser", Strength=var("Strength"), arriveDistance=1.1), task("AddForce2"))
    # Half the time a punch, else a walk after the ball at the pace hunger allows.
    ball = [punch] if kind in NO_KICK else [seq(task("TimeControl", Probability=2), *punch["children"]), follow]
    return {
        "variables": [
            {"name": "Strength", "type": "float", "value": 55.0},
            {"name": "Energy", "type": "float", "value": 55.0},
            {"name": "Happy", "type": "float", "value": 65.0},
            {"name": "IsCanMove", "type": "bool", "value": False},
            {"name": "IsAction", "type": "bool", "value": False},
            {"name": "IsLaser", "type": "bool", "value": False},
            {"name": "LaserTarget", "type": "transform"},
            {"name": "BallInSight", "type": "transform"},
        ],
        "root": {"type": "selector", "children": [
            seq(task("IsAction", IsActionValue=var("IsAction")), abort="lower"),
            seq(task("IsCanMove", IsMove=var("IsCanMove")),
                task("PlayerMove", IsMove=var("IsCanMove"), arriveDistance=0.1), abort="lower"),
            seq(task("IsUseLaser", IsLaser=var("IsLaser")),
                task("UseLaser", targetTransform=var("LaserTarget"), Strength=var("Strength"),
                     arriveDistance=0.5), abort="lower"),
            seq(task("CanSeeObject2", offset=[0.0, 1.0, 0.0], viewDistance=10.0, fieldOfViewAngle=360.0,
                     objectInSight=var("BallInSight")),
                task("RandomValue", MaxTime=1.0),
                {"type": "selector", "children": ball}),
            seq(low("Happy"), task("RandomValue", MaxTime=12.0),
                task(sulk, PlayerRotate=[0.0, 180.0, 0.0], IsRotate=True)),
            seq(low("Strength"), task("RandomValue", MaxTime=9.0),
                task("PlayerStateAction", StateVariable=var("Strength"), paramaterName="Hungry",
                     MaxAniTime=5.0)),
            seq(low("Energy"), task("RandomValue", MaxTime=10.0),
                task("PlayerStateAction", StateVariable=var("Energy"), paramaterName="Sleepy",
                     IsBoolParater=True, MaxAniTime=5.0)),
        ]},
    }


def companion_tree():
    return {
        "variables": [
            {"name": "IsCanMove", "type": "bool", "value": False},
            {"name": "IsAction", "type": "bool", "value": False},
        ],
        "root": {"type": "selector", "children": [
            seq(task("IsCanMove", IsMove=var("IsCanMove")),
                task("PlayerMoveTwo", IsMove=var("IsCanMove"), arriveDistance=0.1), abort="lower"),
            seq(task("IsActionTwo", IsActionValue=var("IsAction")), abort="lower"),
        ]},
    }


def write(path, tree):
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "behavior")
    os.makedirs(out, exist_ok=True)
    for kind in KINDS:
        write(os.path.join(out, "pet_%s.json" % kind), pet_tree(kind))
    for name in ("chick", "husky"):
        write(os.path.join(out, "companion_%s.json" % name), companion_tree())


if __name__ == "__main__":
    main()
